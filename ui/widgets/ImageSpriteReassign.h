#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Image.h"
#include "engine/core/TypeNames.h"

namespace ZOdirid::UI {

// Gives an image its sprite by resource path, through the language-aware loader: the sprite file at
// spriteName, or with an atlas path the atlas's sprite of that name. Acts at creation and at each
// ReAssign; a sprite that cannot be found leaves the image without one.
class ImageSpriteReassign : public engine::Behaviour {
public:
    // Empty: no atlas, spriteName is the sprite's own path.
    std::string atlasPath;
    std::string spriteName;
    // Sizes the image to the sprite's native size.
    bool autoResize = false;
    // Null: the image on this object.
    engine::Handle<engine::gui::Image> image;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    void ReAssign();

protected:
    void OnCreate() override { ReAssign(); }
};

}  // namespace ZOdirid::UI

FK_TYPE_NAME(ZOdirid::UI::ImageSpriteReassign, "ZOdirid.UI.ImageSpriteReassign")
