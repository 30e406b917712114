/*
 * Finds a sprite from the configured paths and sets it on an image. ReAssign picks the image and
 * FindSprite decides between a sprite file and an atlas entry. A failed lookup gives null, which
 * is still passed to SetSprite, so the previous sprite does not stay behind.
 */
#include "ui/widgets/ImageSpriteReassign.h"

#include <memory>

#include "data/localization/LResources.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/render/SpriteAsset.h"
#include "ui/widgets/Atlas.h"

namespace ZOdirid::UI {

namespace {

std::shared_ptr<engine::gui::Sprite> FindSprite(const std::string& atlasPath, const std::string& spriteName) {
    using ZOdirid::Localization::LResources;
    if (spriteName.empty()) return nullptr;
    // spriteName has two meanings: without an atlas path it is a resource path to load, with one
    // it is a key among the atlas's names.
    if (atlasPath.empty()) {
        auto sprite = LResources::Load<engine::render::SpriteAsset>(spriteName);
        return sprite ? sprite->GetSprite() : nullptr;
    }
    auto atlas = LResources::Load<Atlas>(atlasPath);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace

void ImageSpriteReassign::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("atlasPath", &ImageSpriteReassign::atlasPath);
    v.Field("spriteName", &ImageSpriteReassign::spriteName);
    v.Field("autoResize", &ImageSpriteReassign::autoResize);
    v.Field("image", &ImageSpriteReassign::image);
}

void ImageSpriteReassign::ReAssign() {
    engine::gui::Image* target = image ? image.Get() : GetComponent<engine::gui::Image>();
    if (!target) return;
    target->SetSprite(FindSprite(atlasPath, spriteName));
    // This comes after SetSprite because the native size is that of the sprite just set.
    if (autoResize) target->SetNativeSize();
}

}  // namespace ZOdirid::UI
