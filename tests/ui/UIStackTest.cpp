/*
 * Tests the screen stack, which holds pages of groups: Cover starts a new page and hides the one
 * below, Overlay adds a group to the top page, and Back and BackTo remove groups. The recorder
 * components on the templates write each hook call to Heard, so the table test can compare whole
 * sequences. The other tests look at drawing order, containers, canvases, show arguments and
 * failing input. Instances come from the stack's pool, so what one case leaves behind could reach
 * the next unless it is cleaned.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "support/LogCapture.h"
#include "ui/UIShowArgs.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using ui_test::Heard;
using VUI::UIArgs;
using VUI::UIGroup;

// A dialog shown with a text and a count.
class NoticeDialog : public ui_test::Recorder {
public:
    // The parameter list decides which show arguments are accepted: a string, then an int.
    void OnUIShowArgs(const std::string& text, int count) { Heard().push_back(label + " Args(" + text + "," + std::to_string(count) + ")"); }
};
// The constant exists for its initialiser, which registers the method during static
// initialisation, before a test can show the dialog.
const bool kNoticeArgs = VUI::UIShowArgs::Register(&NoticeDialog::OnUIShowArgs);

class UIStackTest : public ui_test::ScreenTest {
protected:
    VUI::PrefabPtr board_ = MakeTemplate("Board", "Child");
    VUI::PrefabPtr bg_ = MakeTemplate("Bg");
    VUI::PrefabPtr dialog_ = MakeTemplate("Dialog");
    VUI::PrefabPtr top_ = MakeTemplate("Top");

    // Sorting orders in item order, inactive items included. Each item needs its own canvas, so
    // CreateCanvasPerObject must stay on.
    std::vector<int> Orders(const UIGroup& group) const {
        std::vector<int> orders;
        for (const auto& item : group.Items) orders.push_back(item.InstanceCanvas->SortingOrder());
        return orders;
    }
};

// One row of the hook table. Messages from setup are thrown away; those from act must equal heard,
// in order.
struct HookCase {
    const char* what;
    // The templates are passed in, so a setup lambda needs no capture of the fixture.
    std::function<void(UIStackTest&, VUI::UIStack&, VUI::PrefabPtr board, VUI::PrefabPtr bg, VUI::PrefabPtr dialog,
                       VUI::PrefabPtr top)>
        setup;
    std::function<void(VUI::UIStack&)> act;
    std::vector<std::string> heard;
};

TEST_F(UIStackTest, HooksRunInTheirOrder) {
    // Shared by the BackTo cases: setup fills it and act reads it, both through a reference, so it
    // must outlive the table.
    std::shared_ptr<UIGroup> kept;
    const std::vector<HookCase> cases = {
        {"cover over a board and a dialog, then back",
         [](auto&, VUI::UIStack& s, auto board, auto bg, auto dialog, auto) {
             s.Cover({board}, false, {});
             s.Overlay({bg, dialog}, {});
         },
         [this](VUI::UIStack& s) {
             // Cover pauses both groups of the page, bottom first and with true, before the new
             // screen spawns. Back closes that screen before the page resumes.
             s.Cover({top_}, false, {});
             s.Back(true);
         },
         {"Board Pause(true)", "Bg Pause(true)", "Dialog Pause(true)", "Top Spawned", "Top Show(0)", "Top Close",
          "Top Despawn", "Board Resume(true)", "Bg Resume(true)", "Dialog Resume(true)"}},
        {"overlay on an empty stack pauses nothing",
         [](auto&, VUI::UIStack&, auto, auto, auto, auto) {},
         [this](VUI::UIStack& s) { s.Overlay({bg_, dialog_}, {1, 2}); },
         {"Bg Spawned", "Dialog Spawned", "Bg Show(2)", "Dialog Show(2)"}},
        {"overlay pauses only the top group; back resumes it",
         [](auto&, VUI::UIStack& s, auto board, auto, auto dialog, auto) {
             s.Cover({board}, false, {});
             s.Overlay({dialog}, {});
         },
         [this](VUI::UIStack& s) {
             // The new group joins the same page, so only the group directly below is paused, with
             // false. Board, further down, hears nothing.
             s.Overlay({top_}, {});
             s.Back(true);
         },
         {"Dialog Pause(false)", "Top Spawned", "Top Show(0)", "Top Close", "Top Despawn", "Dialog Resume(false)"}},
        {"back of the only group resumes nothing",
         [](auto&, VUI::UIStack& s, auto board, auto, auto, auto) { s.Cover({board}, false, {}); },
         [](VUI::UIStack& s) { s.Back(true); },
         {"Board Close", "Board Despawn"}},
        {"backTo two pages down, with a group above the target on its page",
         [&kept](auto&, VUI::UIStack& s, auto board, auto bg, auto dialog, auto top) {
             // The target is the lowest group on the first page, with Bg above it. Bg is closed
             // before the page resumes, so it hears no Resume. Board hears two: true for its page
             // coming back, then false for becoming the top group.
             kept = s.Cover({board}, false, {});
             s.Overlay({bg}, {});
             s.Cover({dialog}, false, {});
             s.Cover({top}, false, {});
         },
         [&kept](VUI::UIStack& s) { s.BackTo(kept, true); },
         {"Top Close", "Top Despawn", "Dialog Close", "Dialog Despawn", "Bg Close", "Bg Despawn", "Board Resume(true)",
          "Board Resume(false)"}},
        {"backTo the group on top closes nothing",
         [&kept](auto&, VUI::UIStack& s, auto board, auto, auto, auto) { kept = s.Cover({board}, false, {}); },
         [&kept](VUI::UIStack& s) { s.BackTo(kept, true); },
         {}},
        {"backTo a group not on the stack empties it silently",
         [&kept](auto&, VUI::UIStack& s, auto board, auto, auto dialog, auto) {
             // Built by hand and never pushed, so BackTo finds no match and removes everything.
             // Board gets no Resume when Dialog closes above it.
             kept = std::make_shared<UIGroup>(s, std::vector<VUI::PrefabPtr>{});
             s.Cover({board}, false, {});
             s.Cover({dialog}, false, {});
         },
         [&kept](VUI::UIStack& s) { s.BackTo(kept, true); },
         {"Dialog Close", "Dialog Despawn", "Board Close", "Board Despawn"}},
        {"a screen given back for reuse hears spawn and show again",
         [](auto&, VUI::UIStack& s, auto board, auto, auto, auto) {
             s.Cover({board}, false, {});
             // False keeps the instance for reuse, so the Cover in act takes it from the pool, and
             // it hears Spawned again like a new one.
             s.Back(false);
         },
         [this](VUI::UIStack& s) { s.Cover({board_}, false, {}); },
         {"Board Spawned", "Board Show(0)"}},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup(*this, *stack_, board_, bg_, dialog_, top_);
        // Cleared after setup, which also drops whatever the previous case's cleanup sent.
        Heard().clear();
        c.act(*stack_);
        EXPECT_THAT(Heard(), ElementsAreArray(c.heard));
        // Cleaning with destruction keeps pooled instances out of the next case; the pages are
        // emptied separately.
        stack_->Clean(true);
        stack_->Pages.clear();
    }
}

TEST_F(UIStackTest, DrawingOrderSkipsInactiveInstances) {
    auto board = stack_->Cover({board_}, false, {});
    auto dialog = stack_->Overlay({bg_, dialog_}, {});
    // Orders start at 100 and rise by 20 for each active instance across the groups of a page.
    EXPECT_EQ(Orders(*board), std::vector<int>{100});
    EXPECT_EQ(Orders(*dialog), (std::vector<int>{120, 140}));
    // With Bg inactive, the next push renumbers the page: Board 100, Dialog 120, Top 140. Bg takes
    // no number.
    dialog->Items[0].Instance->SetActive(false);
    auto top = stack_->Overlay({top_}, {});
    EXPECT_EQ(Orders(*dialog)[1], 120);
    EXPECT_EQ(Orders(*top), std::vector<int>{140});
}

TEST_F(UIStackTest, CoverHidesThePageAndBackShowsAndReordersIt) {
    auto board = stack_->Cover({board_}, false, {});
    auto dialog = stack_->Overlay({dialog_}, {});
    auto top = stack_->Cover({top_}, false, {});
    EXPECT_FALSE(board->Items[0].Instance->ActiveSelf());
    EXPECT_FALSE(dialog->Items[0].Instance->ActiveSelf());
    // Numbering starts again at 100 on a new page, since the page below is hidden.
    EXPECT_EQ(Orders(*top), std::vector<int>{100});
    stack_->Back(true);
    EXPECT_TRUE(board->Items[0].Instance->ActiveSelf());
    EXPECT_TRUE(dialog->Items[0].Instance->ActiveSelf());
    EXPECT_EQ(Orders(*dialog), std::vector<int>{120});
}

TEST_F(UIStackTest, GroupsGetTheirOwnContainerUnderTheStack) {
    auto group = stack_->Overlay({bg_, dialog_}, {});
    engine::SceneObject* container = group->gameObject.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Name(), "Group");
    EXPECT_EQ(container->Parent(), &stack_->Owner());
    EXPECT_EQ(group->Items[1].Instance->Parent(), container);
    stack_->Back(true);
    // The container is gone only after a frame. The group itself lives on through the local
    // pointer, and its handle then reads as empty.
    runner_.Frames(1);
    EXPECT_FALSE(group->gameObject);
}

TEST_F(UIStackTest, WithoutCanvasPerObjectNoCanvasIsAdded) {
    // Both flags must be set before the push. Without a group container, the instance hangs
    // directly under the stack.
    stack_->CreateCanvasPerObject = false;
    stack_->CreateGroupGameObject = false;
    auto group = stack_->Cover({board_}, false, {});
    EXPECT_EQ(group->Items[0].Instance->GetComponent<engine::gui::Canvas>(), nullptr);
    EXPECT_EQ(group->Items[0].Instance->Parent(), &stack_->Owner());
}

TEST_F(UIStackTest, EmptyStackBackAndBackToLogErrors) {
    testing_support::LogCapture log;
    stack_->Back(true);
    // Neither call throws on an empty stack, and a null target is accepted here too; they only
    // log.
    stack_->BackTo(nullptr, true);
    EXPECT_TRUE(log.Contains("没有任何界面可以回退"));
    EXPECT_EQ(log.Count("fail"), 1);
}

TEST_F(UIStackTest, ShowArgsArriveSpreadAfterTheArray) {
    // The type name has to be known before the layout below, which refers to it, is used.
    engine::layout::ComponentTypes::Register<NoticeDialog>("Test.NoticeDialog");
    engine::res::AssetSource source{"UI/Notice", "json", "Notice.json",
                                    R"({"layout": "template", "root": {"name": "Notice", "components": [
                                        {"type": "Test.NoticeDialog", "fields": {"label": "Notice"}}]}})"};
    auto notice = std::make_shared<engine::layout::Template>(engine::layout::LayoutReader::ReadTemplate(source));
    // Both screens spawn before either is shown. Show gets the number of arguments, 2, while Args
    // gets the values and reaches only the screen that registered for them.
    stack_->Overlay({bg_, notice}, {std::string("hi"), 3});
    EXPECT_THAT(Heard(), ElementsAre("Bg Spawned", "Notice Spawned", "Bg Show(2)", "Notice Show(2)", "Notice Args(hi,3)"));
    try {
        // Arguments are counted from 1, so the double in the int's place is argument 2. It is
        // refused, not rounded.
        stack_->Overlay({notice}, {std::string("hi"), 3.5});
        FAIL() << "a double passed as an int";
    } catch (const VUI::UIShowArgsError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("argument 2"));
    }
    EXPECT_THROW(stack_->Overlay({notice}, {}), VUI::UIShowArgsError);
    // One good Overlay and two that threw make three groups: arguments are checked after the group
    // is on the page, so a mismatch does not undo the push.
    EXPECT_EQ(stack_->Pages.back().Groups.size(), 3u);
}

TEST_F(UIStackTest, MissingTemplateLeavesTheStackUnchanged) {
    // Board comes before the null entry yet hears nothing, so the list is refused before its first
    // screen is spawned.
    EXPECT_THROW(stack_->Cover({board_, nullptr}, false, {}), std::invalid_argument);
    EXPECT_TRUE(stack_->Pages.empty());
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
