#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Image.h"
#include "engine/core/TypeNames.h"

// Shows a restaurant item as it looks at the player's upgrade level: before its first frame it sets
// the image on its own object to the item's picture from the atlas "HallOneShop".
class SwitchImgByLevel : public engine::Behaviour {
public:
    // The item slot of the current restaurant that it shows.
    int itemIndex = 0;
    engine::Handle<engine::gui::Image> mImage;

    // The fields a layout file sets: itemIndex.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnStart() override;
};

FK_TYPE_NAME(SwitchImgByLevel, "SwitchImgByLevel")
