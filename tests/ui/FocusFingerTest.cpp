/*
 * Checks how the finger cursor follows the focused cell of a grid: it jumps when the manager
 * chooses a cell and glides when a key moves the focus.
 */
#include <gtest/gtest.h>

#include "FocusTest.h"
#include "ui/focus/FocusFinger.h"

using engine::KeyCode;
using engine::SceneObject;
using engine::gui::LayoutRect;

namespace {

class FocusFingerTest : public focus_test::FocusGridTest {
protected:
    void SetUp() override {
        FocusGridTest::SetUp();
        SceneObject* object = SceneObject::Create("Finger");
        finger_ = object->AddComponent<FocusFinger>();
        cursor_ = SceneObject::Create("Cursor", object)->AddComponent<LayoutRect>();
        // Differs from the cell at (1, -1, 0) in all three coordinates, so the jump shows in each.
        cursor_->GetTransform().SetPosition({5, 5, 3});
        finger_->traContent = cursor_;
        object->SetActive(false);  // shown by the first focus
    }

    engine::Vec3 Cursor() const { return cursor_->GetTransform().Position(); }

    FocusFinger* finger_ = nullptr;
    LayoutRect* cursor_ = nullptr;
};

TEST_F(FocusFingerTest, TheCursorJumpsToAChoiceAndGlidesAfterKeys) {
    // With no current focus, the update below has to choose, and it takes the forced cell.
    Manager().Focus(nullptr);
    Cell(2, 2).ForceFirstFocus = true;
    Manager().OnUpdateList();
    runner_.Frames(2);
    EXPECT_TRUE(finger_->Owner().ActiveSelf());
    EXPECT_EQ(Cursor(), (engine::Vec3{1, -1, 0}));
    EXPECT_TRUE(Cell(2, 2).UseLerpEffect) << "set again once the cursor has jumped";

    Cell(2, 2).ForceFirstFocus = false;
    Tap(KeyCode::LeftArrow);  // to (0.5, -1): each frame a quarter of the way at 60 frames a second
    EXPECT_NEAR(Cursor().x, 1 - 0.5f * 0.25f, 1e-5f);
    runner_.Frames(1);
    // The second frame takes a quarter of the 0.375 still left, so 0.28125 remains and x is
    // 0.78125.
    EXPECT_NEAR(Cursor().x, 1 - 0.5f * (1 - 0.75f * 0.75f), 1e-5f);
    EXPECT_FLOAT_EQ(Cursor().y, -1);

    root_->Owner().Destroy();
    runner_.Frames(2);
    // Read once the grid is gone, so later movement would show as a difference.
    const engine::Vec3 stayed = Cursor();
    runner_.Frames(5);
    EXPECT_EQ(Cursor(), stayed) << "the cursor stays where it is when its element is gone";
}

}  // namespace
