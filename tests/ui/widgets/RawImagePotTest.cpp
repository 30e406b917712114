/*
 * Places a photo with stretching anchors in a sized frame and checks that SetOriginSize gives it
 * its original size, whatever the size of the parent.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Template.h"
#include "ui/widgets/RawImagePot.h"

namespace {

class RawImagePotTest : public ui_test::UiTest {};

TEST_F(RawImagePotTest, SetOriginSizeUndoesTheStretchOfItsAnchors) {
    engine::layout::ComponentTypes::Register<RawImagePot>();
    const std::string text = R"({"layout": "template", "root": {"name": "Frame", "rect": {}, "children": [{"name": "Photo",
        "rect": {"anchorMin": [0.25, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "RawImagePot", "fields": {"OriginSize": [64, 32]}}]}]}})";
    engine::layout::Template frame(engine::layout::LayoutReader::ReadTemplate({"Frame", "json", "Frame.json", text}));
    engine::SceneObject* root = frame.Instantiate();
    // In a frame 400 wide and 200 high the anchors alone stretch the photo to 0.75 * 400 = 300 by
    // 200, clearly different from 64 x 32.
    root->GetComponent<engine::gui::LayoutRect>()->SetSizeDelta({400, 200});
    auto* photo = root->Child(0)->GetComponent<RawImagePot>();
    photo->SetOriginSize();
    const engine::gui::LayoutRect& rect = *photo->Layout();
    // The upper anchor is moved onto the lower one. With no span between them the parent adds
    // nothing, and the size comes from the size delta alone.
    EXPECT_EQ(rect.AnchorMax(), (engine::Vec2{0.25f, 0}));
    EXPECT_EQ(rect.AnchorMin(), (engine::Vec2{0.25f, 0}));
    EXPECT_EQ(rect.Size(), (engine::Vec2{64, 32}));
}

}  // namespace
