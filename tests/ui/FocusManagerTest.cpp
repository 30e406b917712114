/*
 * Drives focus navigation from the keyboard through a headless engine and checks which element
 * ends up focused. The fixtures build roots and elements, step frames until these have registered
 * with the manager, then inject keys or call the manager directly and read its current item and
 * containers. Navigation has to be switched on before elements are made, because a registration is
 * refused while it is off. The grid tests cover scoring, searching and the first choice within one
 * root; the later ones cover competing roots, special keys, delayed focus and scene loads.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FocusTest.h"
#include "engine/core/SceneManager.h"
#include "support/LogCapture.h"
#include "ui/focus/DisableOnFocusable.h"
#include "ui/focus/EnableOnFocusable.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusHomeItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusMenuItem.h"
#include "ui/focus/FocusShieldCancelItem.h"

using engine::KeyCode;
using engine::SceneObject;
using engine::Vec3;
using focus_test::ClickCounter;
using focus_test::FocusGridTest;
using focus_test::FocusTest;
using ZOdirid::Focus::FocusCancelItem;
using ZOdirid::Focus::FocusInputListener;
using ZOdirid::Focus::FocusItem;
using ZOdirid::Focus::FocusItemList;
using ZOdirid::Focus::FocusRoot;

namespace {

// Unit vectors, so the dot part of a score is the cosine of the angle to the candidate: 1 straight
// ahead, 0.707 on a diagonal.
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};

TEST_F(FocusGridTest, TheFirstElementIsChosenAndArrowsMoveToTheNeighbours) {
    EXPECT_EQ(Focused(), &Cell(0, 0));
    EXPECT_FALSE(Cell(0, 0).UseLerpEffect) << "a fresh choice makes the cursor jump";
    struct Step {
        KeyCode key;
        int row, col;
    };
    // The steps form one chain: each key starts from the cell the previous step expects, so a
    // wrong move also upsets the steps after it.
    const Step steps[] = {
        {KeyCode::RightArrow, 0, 1}, {KeyCode::DownArrow, 1, 1}, {KeyCode::DownArrow, 2, 1},
        {KeyCode::DownArrow, 2, 1},  // no neighbour below the last row: the focus stays
        {KeyCode::LeftArrow, 2, 0},  {KeyCode::UpArrow, 1, 0},   {KeyCode::RightArrow, 1, 1},
    };
    for (const Step& step : steps) {
        Tap(step.key);
        EXPECT_EQ(Focused(), &Cell(step.row, step.col)) << "after key " << static_cast<int>(step.key);
    }
}

// A score is 1 / distance (near) plus the dot product with the direction, plus 1500 for a close
// sibling. Cell(1, 1) to Cell(1, 2) is 0.5 apart: 1 / 0.5 + 1 + 1500 = 1503. The diagonal has near
// 1.414, above 1.1, yet earns no bonus, so closeness alone is not enough. An empty optional means
// the candidate is ruled out.
TEST_F(FocusGridTest, SearchScoresDistanceAngleParentAndRoot) {
    // Beside the grid: one element under another parent, one far off under the grid's parent.
    FocusItem& loose = MakeItem("Loose", &root_->Owner(), {1.5f, -0.5f});
    FocusItem& far = MakeItem("Far", grid_, {3.0f, -0.5f});
    // No frame runs between creation and scoring, so the roots are looked up by hand instead of
    // through registration.
    loose.FindRoot();
    far.FindRoot();
    struct Case {
        const char* what;
        FocusItem* from;
        Vec3 dir;
        FocusItem* candidate;
        std::optional<float> score;
    };
    const Case cases[] = {
        {"straight right at 0.5, same parent: 2 + 1 + 1500", &Cell(1, 1), kRight, &Cell(1, 2), 1503.0f},
        {"straight right at 1: 1 + 1, near not above 1.1", &Cell(1, 0), kRight, &Cell(1, 2), 2.0f},
        {"diagonal: near 1.414 + dot 0.707", &Cell(1, 1), kRight, &Cell(0, 2), 2.1213203f},
        {"behind", &Cell(1, 1), kRight, &Cell(1, 0), std::nullopt},
        {"at right angles: dot 0 is not above 0.2", &Cell(1, 1), kRight, &Cell(0, 1), std::nullopt},
        {"another parent at 0.5: no bonus", &Cell(1, 2), kRight, &loose, 3.0f},
        {"same parent at 2: 0.5 + 1, never the bonus", &Cell(1, 2), kRight, &far, 1.5f},
        {"itself", &Cell(1, 1), kRight, &Cell(1, 1), std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<float> score = c.from->Score(c.dir, *c.candidate);
        // Ends the test when only one side has a value, so the comparison below dereferences
        // c.score only when it is set.
        ASSERT_EQ(score.has_value(), c.score.has_value()) << c.what;
        if (score) {
            EXPECT_NEAR(*score, *c.score, 1e-4f) << c.what;
        }
    }

    // The weight comes on top of the 1503 from the table: 1503 + 10 = 1513. Floats near 1500 lie
    // about 0.0001 apart, hence the wider tolerance.
    Cell(1, 1).RootWeight = 10;
    EXPECT_NEAR(*Cell(1, 1).Score(kRight, Cell(1, 2)), 1513.0f, 1e-3f) << "the same root adds RootWeight";
    Cell(1, 2).Owner().SetActive(false);
    EXPECT_FALSE(Cell(1, 1).Score(kRight, Cell(1, 2))) << "inactive candidates are skipped";
}

// A later candidate has to score strictly higher to replace the best one so far, so the order of
// the list settles ties. Both calls pass the same two cells in opposite order to show this.
TEST_F(FocusGridTest, EqualScoresGoToTheEarlierCandidateAndCoincidentPointsAreSkipped) {
    // Up-left and up-right of the centre score the same.
    EXPECT_EQ(Cell(1, 1).Search(kUp, {&Cell(0, 2), &Cell(0, 0)}), &Cell(0, 2));
    EXPECT_EQ(Cell(1, 1).Search(kUp, {&Cell(0, 0), &Cell(0, 2)}), &Cell(0, 0));
    // From the centre, Cell(2, 0) points away from up (dot -0.707) and Cell(1, 0) lies at right
    // angles (dot 0); neither is above 0.2.
    EXPECT_EQ(Cell(1, 1).Search(kUp, {&Cell(2, 0), &Cell(1, 0)}), nullptr) << "nothing qualifies";

    // Only a threshold below zero lets a point at the very same place reach the distance check.
    FocusItem& twin = MakeItem("Twin", grid_, {0.5f, -0.5f});
    // The capture stays open over both searches, so the second count of 1 also shows that the
    // first search logged nothing. The logged text says that a fully coincident point was found
    // and is skipped.
    testing_support::LogCapture log;
    EXPECT_EQ(Cell(1, 1).Search(kRight, {&twin}), nullptr);
    EXPECT_EQ(log.Count("找到完全重合的点，跳过Twin"), 0);
    // A zero offset has dot 0, which fails the usual 0.2 but passes -1. The search then reaches
    // the distance check, which has to drop the point because 1 / 0 has no usable score.
    Cell(1, 1).Dot = -1;
    EXPECT_EQ(Cell(1, 1).Search(kRight, {&twin}), nullptr);
    EXPECT_EQ(log.Count("找到完全重合的点，跳过Twin"), 1);
}

TEST_F(FocusGridTest, FocusingTheFocusedElementRaisesNothingAndAnEmptyChoiceLosesTheFocus) {
    int got = 0;
    int lost = 0;
    // The callbacks are set after SetUp has settled, so the initial choice of Cell(0, 0) is not
    // counted.
    Manager().OnGetFocus = [&](FocusItem&) { ++got; };
    Manager().OnLoseFocus = [&] { ++lost; };
    Manager().Focus(&Cell(0, 0));
    EXPECT_EQ(got, 0);
    Manager().Focus(&Cell(0, 1));
    EXPECT_EQ(got, 1);

    // Nine elements leave, yet the loss is reported once: it belongs to the following choice,
    // which finds nothing to focus, and not to each unregistration.
    root_->Owner().SetActive(false);  // every element unregisters
    runner_.Frames(2);
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(Manager().Containers.empty());
}

// With nothing focused, the arrow is spent on making the choice and does not move as well: the
// result is Cell(0, 0), not Cell(0, 1). A pending registration holds that choice back until the
// new element is in.
TEST_F(FocusGridTest, AnArrowWithNothingFocusedChoosesInTheSameFrameUnlessAnElementIsRegistering) {
    Manager().Focus(nullptr);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), &Cell(0, 0));

    Manager().Focus(nullptr);
    MakeItem("Late", grid_, {2, 0});  // waits two frames to register
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), nullptr);
    // Together with the frame inside Tap this makes four, the same as Settle: two for the
    // registration, one for the choice and one to spare.
    runner_.Frames(3);
    EXPECT_EQ(Focused(), &Cell(0, 0)) << "the registration leads to the choice";
}

// Each stage removes the reason that won the stage before, so the next rule in the order can show
// itself. OnUpdateList asks for a new choice and the following frame makes it.
TEST_F(FocusGridTest, TheChoicePrefersForcedThenCurrentThenRememberedThenTheFirst) {
    Cell(0, 0).SetIsActive(false);
    Cell(0, 0).ForceFirstFocus = true;
    Cell(2, 2).FirstFocus = true;
    // Without this the current element would compete too, and the result would not show that
    // FirstFocus was what decided.
    Manager().Focus(nullptr);
    Manager().OnUpdateList();
    runner_.Frames(1);
    EXPECT_EQ(Focused(), &Cell(2, 2)) << "an inactive forced element loses to an active FirstFocus one";

    // Cell(2, 2) holds the focus at this point, so the change shows that an active forced element
    // beats the current one.
    Cell(1, 1).ForceFirstFocus = true;
    Manager().OnUpdateList();
    runner_.Frames(1);
    EXPECT_EQ(Focused(), &Cell(1, 1));

    Cell(1, 1).ForceFirstFocus = false;
    Manager().OnUpdateList();
    runner_.Frames(1);
    EXPECT_EQ(Focused(), &Cell(1, 1)) << "the focused element keeps the focus";

    // A click on a traced element remembers its path, which wins once nothing else is marked.
    Cell(2, 2).FirstFocus = false;
    Cell(1, 2).TraceFirstFocus = true;
    // The remembered key runs object names together without a separator (Screen, Screen, Grid,
    // r1c2), so renaming the fixture's objects changes the string expected below.
    Cell(1, 2).DoPointerClick();
    // The click has set this mark too; clearing it leaves the remembered path as the reason for
    // the choice.
    Cell(1, 2).FirstFocus = false;
    EXPECT_TRUE(Manager().ContainsFirstFocus("ScreenScreenGridr1c2"));
    Manager().Focus(nullptr);
    Manager().OnUpdateList();
    runner_.Frames(1);
    EXPECT_EQ(Focused(), &Cell(1, 2));

    // The remembered Cell(1, 2) is switched off as well, so its path no longer helps it and the
    // last fallback applies.
    for (auto& row : cells_)
        for (FocusItem* cell : row) cell->SetIsActive(false);
    Manager().Focus(nullptr);
    Manager().OnUpdateList();
    runner_.Frames(1);
    EXPECT_EQ(Focused(), &Cell(0, 0)) << "with nothing active the first element is focused anyway";
}

TEST_F(FocusGridTest, PressClicksTheFocusedElementOnceTheListenerAcceptsReleases) {
    // The listener ignores releases for a short while at first; without the wait the Return key
    // could go unheard.
    runner_.Seconds(0.3);
    Tap(KeyCode::Return);
    EXPECT_EQ(ClicksOn(Cell(0, 0)), 1);
    EXPECT_TRUE(Cell(0, 0).FirstFocus) << "a click marks the element for the first focus";
    Tap(KeyCode::RightArrow);
    EXPECT_FALSE(Cell(0, 0).FirstFocus) << "leaving it clears the mark";
}

// SetUp has already switched navigation on once, so this is the second time. Keys attached twice
// would give two clicks for one Return and carry the focus on to Cell(0, 2) for one arrow.
TEST_F(FocusGridTest, SwitchingOnAgainDoesNotAttachTheKeysTwice) {
    Manager().SetEnable(false);
    Manager().SetEnable(true);
    runner_.Seconds(0.3);
    Tap(KeyCode::Return);
    EXPECT_EQ(ClicksOn(Cell(0, 0)), 1);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), &Cell(0, 1)) << "one move per key";
}

// Leaves the building of roots to each test, since the order in which they register decides which
// one is on top.
class FocusRootsTest : public FocusTest {
protected:
    void SetUp() override { Manager().SetEnable(true); }

    // A root with two elements side by side at the given height.
    FocusRoot& RootWithItems(const std::string& name, float y, int priority, int layer) {
        FocusRoot& root = MakeRoot(name, priority, layer);
        MakeItem(name + "A", &root.Owner(), {0, y});
        MakeItem(name + "B", &root.Owner(), {1, y});
        // Settling after each root makes the container order follow the order of the calls, which
        // the tests on ties and merged lists depend on.
        Settle();
        return root;
    }

    // A missing list and an empty one both give an empty vector, so a comparison cannot tell them
    // apart.
    static std::vector<std::string> Names(const std::optional<FocusItemList>& list) {
        std::vector<std::string> names;
        if (list)
            for (FocusItem* item : *list) names.push_back(item->Name());
        return names;
    }
};

// Later registers after High but has the lower priority, so High stays on top. Tie equals High's 2
// and comes later, so it takes over, and the focus moves to its first element.
TEST_F(FocusRootsTest, TheTopRootIsTheLastOfTheHighestPriority) {
    RootWithItems("Low", 0, 0, 0);
    RootWithItems("High", 1, 2, 0);
    RootWithItems("Later", 2, 0, 0);
    EXPECT_EQ(Manager().LastFocusContainer()->Root->Name(), "High");
    RootWithItems("Tie", 3, 2, 0);
    EXPECT_EQ(Manager().LastFocusContainer()->Root->Name(), "Tie") << "ties go to the later container";
    EXPECT_EQ(Manager().CurrentFocusItem->Name(), "TieA");
}

// Roots that share a layer other than 0 act as one list, in container order, while the top root's
// priority is 0. Other has layer 0 and stays out.
TEST_F(FocusRootsTest, ALayerMergesItsRootsOnlyAtPriorityZero) {
    RootWithItems("Other", 0, 0, 0);
    RootWithItems("First", 1, 0, 3);
    FocusRoot& top = RootWithItems("Second", 2, 0, 3);
    EXPECT_EQ(Names(Manager().LastFocusItems()), (std::vector<std::string>{"FirstA", "FirstB", "SecondA", "SecondB"}));
    // FirstA took the focus while First was on top. It is still in the merged list, so the arrival
    // of Second does not move the focus to SecondA.
    EXPECT_EQ(Manager().CurrentFocusItem->Name(), "FirstA");
    EXPECT_EQ(Names(Manager().CurrentFocusItems()), (std::vector<std::string>{"FirstA", "FirstB", "SecondA", "SecondB"}));

    // With a priority above 0 the top root stands alone, even though First still shares its layer.
    top.PriorityLevel = 1;
    EXPECT_EQ(Names(Manager().LastFocusItems()), (std::vector<std::string>{"SecondA", "SecondB"}));
}

// NearA lies 0.5 above HereA, straight in the direction of the key, so it would qualify if the
// search looked at other roots.
TEST_F(FocusRootsTest, AMoveWithoutALayerSearchesOnlyItsOwnRoot) {
    RootWithItems("Near", 0.5f, 0, 0);
    RootWithItems("Here", 0, 0, 0);  // HereA is focused; NearA lies just above it
    ASSERT_EQ(Manager().CurrentFocusItem->Name(), "HereA");
    EXPECT_EQ(Names(Manager().CurrentFocusItems()), (std::vector<std::string>{"HereA", "HereB"}));
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Manager().CurrentFocusItem->Name(), "HereA");
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Manager().CurrentFocusItem->Name(), "HereB");
}

TEST_F(FocusRootsTest, BackMenuAndHomeKeysClickTheirLastEnabledTargets) {
    FocusRoot& dialog = RootWithItems("Dialog", 0, 0, 0);
    auto* close = SceneObject::Create("Close", &dialog.Owner());
    close->AddComponent<ClickCounter>();
    close->AddComponent<FocusCancelItem>();
    // The menu and home targets sit outside any root and still hear their keys.
    auto* menu = SceneObject::Create("Menu");
    menu->AddComponent<ClickCounter>();
    menu->AddComponent<ZOdirid::Focus::FocusMenuItem>();
    auto* home = SceneObject::Create("Home");
    home->AddComponent<ClickCounter>();
    home->AddComponent<ZOdirid::Focus::FocusHomeItem>();
    // Gives the three new targets time to register before the first key.
    runner_.Frames(2);

    struct Case {
        KeyCode key;
        SceneObject* clicked;
    };
    const Case cases[] = {{KeyCode::Escape, close},        {KeyCode::Pause, close}, {KeyCode::JoystickButton1, close},
                          {KeyCode::JoystickButton11, close}, {KeyCode::Menu, menu}, {KeyCode::RightControl, menu},
                          {KeyCode::Home, home}};
    for (const Case& c : cases) {
        // Several keys share a target, so each case compares with the count just before its own
        // key.
        const int before = c.clicked->GetComponent<ClickCounter>()->clicks;
        Tap(c.key);
        EXPECT_EQ(c.clicked->GetComponent<ClickCounter>()->clicks, before + 1) << static_cast<int>(c.key);
    }
}

// The same key is sent twice, before and after the shield is made; the cancel element's root is
// below the top one both times. The count staying at 1 is therefore the shield's doing.
TEST_F(FocusRootsTest, AShieldLetsTheBackKeyReachOnlyACancelElementOfTheTopRoot) {
    FocusRoot& below = RootWithItems("Below", 0, 0, 0);
    auto* close = SceneObject::Create("Close", &below.Owner());
    auto* clicks = close->AddComponent<ClickCounter>();
    close->AddComponent<FocusCancelItem>();
    RootWithItems("Top", 1, 0, 0);

    Tap(KeyCode::Escape);
    EXPECT_EQ(clicks->clicks, 1) << "without a shield the last cancel element hears the key";

    SceneObject::Create("Shield")->AddComponent<ZOdirid::Focus::FocusShieldCancelItem>();
    Tap(KeyCode::Escape);
    EXPECT_EQ(clicks->clicks, 1) << "its root is not the top one";
}

// The request is carried out on the fourth frame, and the root is compared then. OtherA is refused
// because HereA, in another root, holds the focus; HereB shares that root and gets it.
TEST_F(FocusRootsTest, ADelayedFocusWaitsFourFramesAndStaysWithinTheFocusedRoot) {
    FocusRoot& other = RootWithItems("Other", 1, 0, 0);
    RootWithItems("Here", 0, 0, 0);
    FocusItem* here = Manager().CurrentFocusItem.Get();
    FocusItem* elsewhere = other.Owner().Child(0)->GetComponent<FocusItem>();
    ASSERT_EQ(here->Name(), "HereA");

    Manager().FocusDelayed(elsewhere);
    runner_.Frames(3);
    EXPECT_EQ(Manager().CurrentFocusItem.Get(), here);
    runner_.Frames(1);
    EXPECT_EQ(Manager().CurrentFocusItem.Get(), here) << "another root holds the focus";

    Manager().FocusDelayed(here->Owner().Parent()->Child(1)->GetComponent<FocusItem>());
    runner_.Frames(4);
    EXPECT_EQ(Manager().CurrentFocusItem->Name(), "HereB");
}

// SetEnable is not called here: navigation starts switched off. The half second outlasts the
// listener's initial wait, so the missing click on the item comes from the switch and not from
// keys sent too early.
TEST_F(FocusTest, SwitchedOffNothingRegistersAndNavigationDecorationHides) {
    FocusRoot& root = MakeRoot("Screen");
    FocusItem& item = MakeItem("Item", &root.Owner(), {0, 0});
    auto* close = SceneObject::Create("Close", &root.Owner());
    close->AddComponent<FocusCancelItem>();
    SceneObject* hint = SceneObject::Create("RemoteHint");
    hint->AddComponent<ZOdirid::Focus::EnableOnFocusable>();
    SceneObject* touchHint = SceneObject::Create("TouchHint");
    touchHint->AddComponent<ZOdirid::Focus::DisableOnFocusable>();
    runner_.Seconds(0.5);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    Tap(KeyCode::Escape);

    SceneObject& service = Manager().Owner();
    EXPECT_EQ(service.Name(), "FocusManager(AUTO)");
    EXPECT_TRUE(service.IsKeptAcrossLoads());
    // The listener sits on the service object even while navigation is off.
    EXPECT_NE(service.GetComponent<FocusInputListener>(), nullptr);
    EXPECT_TRUE(Manager().Containers.empty());
    EXPECT_EQ(Manager().CurrentFocusItem.Get(), nullptr);
    EXPECT_FALSE(Manager().CanUpdate()) << "a refused registration never reports back";
    EXPECT_EQ(ClicksOn(item), 0);
    EXPECT_EQ(Manager().CancelItems.size(), 1u) << "the key-target lists are kept all the same";
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(touchHint->ActiveSelf());
}

TEST_F(FocusTest, TheServiceOutlivesSceneLoadsAndElementsRegisterAgainAfterALoad) {
    // The new scene builds nothing, so the kept root holds the only element that can register
    // after the load.
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    Manager().SetEnable(true);
    FocusRoot& kept = MakeRoot("Kept");
    kept.Owner().KeepAcrossLoads();
    FocusItem& item = MakeItem("Item", &kept.Owner(), {0, 0});
    Settle();
    ZOdirid::Focus::FocusManager* before = &Manager();
    // Taking the element out by hand makes the load the only thing that can bring it back;
    // otherwise the old registration could pass for a new one.
    Manager().UnRegister(&kept, &item);
    ASSERT_TRUE(Manager().Containers.empty());

    engine::SceneManager::LoadScene("Next");
    runner_.Frames(1);
    EXPECT_EQ(&Manager(), before);
    Settle();
    ASSERT_EQ(Manager().Containers.size(), 1u);
    EXPECT_EQ(Manager().CurrentFocusItem.Get(), &item);
}

}  // namespace
