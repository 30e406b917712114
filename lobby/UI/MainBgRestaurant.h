/*
 * Carries a picture's images, texts and a lock number as plain data. The visitor is given each of
 * them by name, and no method here acts on them.
 */
#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"

namespace UI {

// A restaurant's picture on the main board's background; it has no behaviour.
class MainBgRestaurant : public engine::Behaviour {
public:
    engine::Handle<engine::gui::Image> Image1, Image2, Image3, Image4;
    engine::Handle<engine::gui::Text> Text1, Text2, Text3;
    // A plain number rather than a handle, so it starts at 0 until something sets it.
    int LockLevel = 0;

    // The strings are the names the visitor sees, separate from the members: renaming a member
    // does not change its string.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("Image1", &MainBgRestaurant::Image1);
        v.Field("Image2", &MainBgRestaurant::Image2);
        v.Field("Image3", &MainBgRestaurant::Image3);
        v.Field("Image4", &MainBgRestaurant::Image4);
        v.Field("Text1", &MainBgRestaurant::Text1);
        v.Field("Text2", &MainBgRestaurant::Text2);
        v.Field("Text3", &MainBgRestaurant::Text3);
        v.Field("LockLevel", &MainBgRestaurant::LockLevel);
    }
};

}  // namespace UI

FK_TYPE_NAME(UI::MainBgRestaurant, "UI.MainBgRestaurant")
