/*
 * Holds the shared font hook, which starts empty and has a registered reset that empties it again,
 * and the usual loader, which takes the font out of a loaded FontAsset.
 */
#include "data/localization/FontRequest.h"

#include "data/localization/LResources.h"
#include "engine/core/StaticReset.h"
#include "engine/render/FontAsset.h"

namespace ZOdirid::Localization {

namespace {

void ResetFontRequest() { fontRequest = nullptr; }
engine::StaticReset resetFontRequest{&ResetFontRequest};

}  // namespace

FontRequest fontRequest;

std::shared_ptr<engine::gui::Font> LoadFont(std::string_view fontPath) {
    if (fontPath.empty()) return nullptr;
    auto font = LResources::Load<engine::render::FontAsset>(fontPath);
    return font ? font->GetFont() : nullptr;
}

}  // namespace ZOdirid::Localization
