#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"

// The baked cake on a plate as it looks at the cake batter's upgrade level: before its first frame
// it sets the image on its own object to the plate-cake picture of the atlas "HallOneShop".
class MuffinImgSwitch : public engine::Behaviour {
public:
    // The entry of the picture row that names the plate-cake picture.
    static constexpr int kPlateCakeEntry = 9;
    // The item slot whose level picks the picture: the cake batter.
    static constexpr int kCakeSlot = 0;

    engine::Handle<engine::gui::Image> mImage;

    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

protected:
    void OnStart() override;
};

FK_TYPE_NAME(MuffinImgSwitch, "MuffinImgSwitch")
