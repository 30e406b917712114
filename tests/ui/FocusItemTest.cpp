/*
 * Checks which element the focus goes to and what an element does once it has it. Get() resolves a
 * direction in steps: a blocked side keeps the focus, then an active neighbour set by hand is
 * taken, and otherwise the candidates passed in are searched, with the element itself as the
 * answer when nothing fits. Other tests cover when an element counts as active, the focus
 * callback, clicks that repeat while a key is held, and a focused text field. The click tests
 * depend on the listener's limit of 0.3 seconds between accepted releases.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FocusTest.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Shader.h"
#include "engine/gui/TextInput.h"
#include "ui/MivoGrey.h"
#include "ui/focus/FocusGuideItem.h"
#include "ui/focus/FocusInputItem.h"
#include "ui/focus/FocusItemMulti.h"
#include "ui/focus/FocusItemPress.h"
#include "ui/focus/FocusItemWithExcept.h"

using engine::KeyCode;
using engine::SceneObject;
using engine::gui::CanvasGroup;
using engine::gui::Image;
using focus_test::FocusTest;
using ZOdirid::Focus::FocusDirType;
using ZOdirid::Focus::FocusItem;
using ZOdirid::Focus::FocusItemList;

namespace {

TEST_F(FocusTest, AnElementIsActiveOnlyWhenItCanBeSeenAndHit) {
    struct Case {
        const char* what;
        // Puts a new element into the state that the row describes.
        std::function<void(FocusItem&)> change;
        bool active;
    };
    const Case cases[] = {
        {"plain", [](FocusItem&) {}, true},
        {"object inactive", [](FocusItem& i) { i.Owner().SetActive(false); }, false},
        {"component disabled", [](FocusItem& i) { i.SetEnabled(false); }, false},
        {"own switch off", [](FocusItem& i) { i.SetIsActive(false); }, false},
        {"image", [](FocusItem& i) { i.Owner().AddComponent<Image>(); }, true},
        {"image ignoring hits", [](FocusItem& i) { i.Owner().AddComponent<Image>()->SetHitTarget(false); }, false},
        {"grey image", [](FocusItem& i) { MivoGrey::SetGreyMaterail(*i.Owner().AddComponent<Image>(), true); }, false},
        {"transparent image", [](FocusItem& i) { i.Owner().AddComponent<Image>()->SetColor({1, 1, 1, 0}); }, false},
        {"transparent image, alpha ignored",
         [](FocusItem& i) {
             i.IgnoreAlpha = true;
             i.Owner().AddComponent<Image>()->SetColor({1, 1, 1, 0});
         },
         true},
        {"transparent group", [](FocusItem& i) { i.Owner().AddComponent<CanvasGroup>()->SetAlpha(0); }, false},
        {"grey image, alpha ignored",
         [](FocusItem& i) {
             // The flag covers transparency alone, so greying still makes the element inactive.
             i.IgnoreAlpha = true;
             MivoGrey::SetGreyMaterail(*i.Owner().AddComponent<Image>(), true);
         },
         false},
    };
    // Comes before the loop, as two of the rows put the grey material on an image.
    engine::gui::Shader::Register("UI/Default-Grey");
    for (const Case& c : cases) {
        // A new element for each row keeps the changes of one from reaching the next.
        FocusItem& item = MakeItem(c.what, nullptr, {0, 0});
        c.change(item);
        EXPECT_EQ(item.IsActive(), c.active) << c.what;
    }
}

// A row of elements under one parent, left to right at x = 0, 1, 2, 3; the first of the given type.
class FocusNeighbourTest : public FocusTest {
protected:
    template <class T>
    T& Row() {
        SceneObject* row = SceneObject::Create("Row");
        // Element 0 has the type under test and the other three are plain, so differences in the
        // results come from T.
        T& first = MakeItem<T>("0", row, {0, 0});
        for (int i = 1; i < 4; ++i) items_.push_back(&MakeItem(std::to_string(i), row, {static_cast<float>(i), 0}));
        // The candidates include the element itself, which the search must not take for a
        // neighbour.
        all_ = {&first, items_[0], items_[1], items_[2]};
        return first;
    }
    // x runs from 1 to 3; the element at 0 is the one Row() returns.
    FocusItem& At(int x) { return *items_[x - 1]; }

    std::vector<FocusItem*> items_;
    FocusItemList all_;
};

TEST_F(FocusNeighbourTest, ABlockedDirectionKeepsTheFocusAndAnExplicitNeighbourClearsTheMark) {
    FocusItem& item = Row<FocusItem>();
    // 3 is farther away than 1, so the result tells a neighbour set by hand from one found by the
    // search.
    item.Right = &At(3);
    item.DisableRight = true;
    item.FirstFocus = true;
    EXPECT_EQ(item.Get(FocusDirType::Right, all_), &item);
    EXPECT_TRUE(item.FirstFocus) << "a blocked key does not leave the element";

    item.DisableRight = false;
    EXPECT_EQ(item.Get(FocusDirType::Right, all_), &At(3));
    EXPECT_FALSE(item.FirstFocus);

    At(3).SetIsActive(false);
    EXPECT_EQ(item.Get(FocusDirType::Right, all_), &At(1)) << "an inactive neighbour leaves it to the search";
    EXPECT_EQ(item.Get(FocusDirType::Right, std::nullopt), &item) << "no candidates: stay";
    // The element stands at x = 0, with no candidate to its left.
    EXPECT_EQ(item.Get(FocusDirType::Left, all_), &item) << "nothing qualifies: stay";
    // The cast value 7 also leaves the focus where it is, even with a full list of candidates.
    EXPECT_EQ(item.Get(static_cast<FocusDirType>(7), all_), &item);
}

TEST_F(FocusNeighbourTest, AnElementWithExceptionsKeepsItsMarkAndSearchesPastThem) {
    auto& item = Row<ZOdirid::Focus::FocusItemWithExcept>();
    item.FirstFocus = true;
    item.Right = &At(3);
    EXPECT_EQ(item.Get(FocusDirType::Right, all_), &At(3));
    // A plain element would have lost its mark here.
    EXPECT_TRUE(item.FirstFocus);

    item.Right = nullptr;
    // With 1 excluded, the nearest candidate left is 2, and going through the search does clear
    // the mark.
    item.RightExcept = {&At(1)};
    EXPECT_EQ(item.Get(FocusDirType::Right, all_), &At(2));
    EXPECT_FALSE(item.FirstFocus);
}

TEST_F(FocusNeighbourTest, AnElementWithSeveralNeighboursTakesTheFirstActiveOne) {
    auto& item = Row<ZOdirid::Focus::FocusItemMulti>();
    At(2).SetIsActive(false);
    // The order is the priority: 2 comes first but is inactive, so 3 is taken although 1 is
    // nearer.
    item.Rights = {&At(2), &At(3)};
    EXPECT_EQ(item.Get(FocusDirType::Right, all_), &At(3));
    At(3).SetIsActive(false);
    EXPECT_EQ(item.Get(FocusDirType::Right, all_), &At(1)) << "none active: the search decides";
}

TEST_F(FocusTest, OnlyAGuideElementRaisesItsFocusCallbackWhileTheNavigationDoesNotClick) {
    int plain = 0;
    int guide = 0;
    FocusItem& a = MakeItem("Plain", nullptr, {0, 0});
    a.OnGetFocus = [&] { ++plain; };
    auto& b = MakeItem<ZOdirid::Focus::FocusGuideItem>("Guide", nullptr, {1, 0});
    b.OnGetFocus = [&] { ++guide; };
    // Each element gets the focus once, so the difference in the counts comes from the type.
    Manager().Focus(&a);
    Manager().Focus(&b);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(guide, 1);
}

// One hold-to-repeat element, focused, with the key listener past its first rate-limit window.
class FocusItemPressTest : public FocusTest {
protected:
    void SetUp() override {
        Manager().SetEnable(true);
        FocusRoot& root = MakeRoot("Screen");
        press_ = &MakeItem<ZOdirid::Focus::FocusItemPress>("Press", &root.Owner(), {0, 0});
        other_ = &MakeItem("Other", &root.Owner(), {1, 0});
        Settle();
        // The listener skips releases in its first 0.3 seconds, and the first click of a test
        // would be lost with them.
        runner_.Seconds(0.3);
        // Stops the test here if the focus went elsewhere, since the key would then not reach
        // press_.
        ASSERT_EQ(Manager().CurrentFocusItem.Get(), press_);
    }
    using FocusRoot = ZOdirid::Focus::FocusRoot;

    // The first frame counts towards the time, so the key is down for the given seconds in all,
    // which must be at least one frame.
    void Hold(double seconds) {
        engine::Input::InjectKeyDown(KeyCode::Return);
        runner_.Frames(1);
        runner_.Seconds(seconds - runner_.FrameSeconds());
        engine::Input::InjectKeyUp(KeyCode::Return);
        runner_.Frames(1);
    }

    ZOdirid::Focus::FocusItemPress* press_ = nullptr;
    FocusItem* other_ = nullptr;
};

TEST_F(FocusItemPressTest, AHeldPressRepeatsAndItsReleaseAddsNoClick) {
    Hold(1.0);
    // (1.0 - 0.3) * 15 = 10.5, so 10 repeats follow the first click.
    EXPECT_EQ(ClicksOn(*press_), 11) << "at 0.3 seconds, then every 1/15 second";
    // The extra second would show a click added by the release or a repeat still running.
    runner_.Seconds(1);
    EXPECT_EQ(ClicksOn(*press_), 11);
}

TEST_F(FocusItemPressTest, AShortPressClicksOnceOnRelease) {
    // 0.2 seconds end before the first repeat at 0.3, so the single click comes from the release.
    Hold(0.2);
    EXPECT_EQ(ClicksOn(*press_), 1);
    runner_.Seconds(1);
    EXPECT_EQ(ClicksOn(*press_), 1);
}

TEST_F(FocusItemPressTest, LosingTheFocusWhileHeldStopsTheRepeats) {
    engine::Input::InjectKeyDown(KeyCode::Return);
    runner_.Frames(1);
    // With the frame before it this makes about 0.357 seconds, between the first repeat at 0.3 and
    // the second at about 0.367.
    runner_.Seconds(0.34);
    EXPECT_EQ(ClicksOn(*press_), 1);
    // The key stays down, so repeats that went on would add about 15 clicks in the next second.
    Manager().Focus(other_);
    runner_.Seconds(1);
    EXPECT_EQ(ClicksOn(*press_), 1);
}

TEST_F(FocusItemPressTest, AReleaseTheListenerDropsStillEndsTheRepeat) {
    Hold(0.1);  // accepted: one click
    ASSERT_EQ(ClicksOn(*press_), 1);
    Hold(0.1);  // within 0.3 seconds of the last accepted release: the listener drops it
    // Far longer than the 0.3 second delay, so a hold that missed its release would click again.
    runner_.Seconds(2);
    EXPECT_EQ(ClicksOn(*press_), 1);
}

TEST_F(FocusTest, AFocusedTextFieldChangesOnlyInEditMode) {
    SceneObject* object = SceneObject::Create("Name");
    auto* field = object->AddComponent<engine::gui::TextInput>();
    field->SetContent("chef");
    auto* item = object->AddComponent<ZOdirid::Focus::FocusInputItem>();
    // Taking the focus copies the field's content into strInput.
    Manager().Focus(item);
    EXPECT_EQ(item->strInput, "chef");

    field->SetContent("changed by code");
    // Outside edit mode the next frame puts the stored content back over the change.
    runner_.Frames(1);
    EXPECT_EQ(field->Content(), "chef");

    field->BeginEditing();
    field->InsertText("!");
    // In edit mode the copy goes the other way, from the field to strInput.
    runner_.Frames(1);
    EXPECT_EQ(item->strInput, "chef!");
}

}  // namespace
