/*
 * Checks single lobby parts without the full lobby scene: the walking figure, the breathing
 * points, the star row, the tool that numbers the map's levels and the diamond counter. Each test
 * builds just the objects that its part needs on the engine of LobbyTest, whose frames last a
 * tenth of a second of fake time. Where a component needs its references before it comes alive,
 * the object is kept inactive until they are set.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "client/UI/WatchAdDialog.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/layout/Template.h"
#include "engine/render/ImageAssets.h"
#include "engine/res/BuiltinResources.h"
#include "lobby/BreathPoint.h"
#include "lobby/LevelBlock.h"
#include "lobby/LevelCellManager.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/LobbyTest.h"
#include "lobby/RoleAnimControl.h"
#include "lobby/UI/DiamondNum.h"
#include "lobby/UI/StarGroup.h"
#include "support/LogCapture.h"
#include "support/StackScreens.h"

namespace {

using engine::SceneObject;

class LobbyWidgetsTest : public lobby_test::LobbyTest {};

// A cycle is 5 s out, 5 s back and 1 s at rest. The readings fall at about 6 s, 10.4 s, 10.9 s and
// 11.5 s: past the turn, home, still home, and half a second into the next walk.
TEST_F(LobbyWidgetsTest, TheWalkerGoesOutAndBackEveryElevenSeconds) {
    // The manager and its end anchor at x = 100 exist before the walker, so the target is there
    // when the walk starts in the first frame.
    SceneObject* managerObject = SceneObject::Create("LobbySceneManager");
    auto* anchors = managerObject->AddComponent<LobbyScenePos>();
    SceneObject* end = SceneObject::Create("End");
    end->GetTransform().SetPosition({100, 0, 0});
    anchors->posArr.emplace_back(end);
    managerObject->AddComponent<LobbySceneManager>()->LobbyScenePos = anchors;
    SceneObject* walker = SceneObject::Create("Walker");
    walker->AddComponent<RoleAnimControl>();
    auto x = [walker] { return walker->GetTransform().Position().x; };
    // The walk starts in the first frame, and each move in the frame after it is made.
    float farthest = 0;
    // The largest x is kept instead of the last one, since after these 6 s the walker has already
    // been on its way back for about a second.
    for (int frame = 0; frame < 60; ++frame) {
        runner_.Frames(1);
        farthest = std::max(farthest, x());
    }
    EXPECT_NEAR(farthest, 100, 0.5f) << "out in 5 s";
    runner_.Seconds(4.4);
    EXPECT_NEAR(x(), 0, 0.5f) << "back in 5 s";
    runner_.Seconds(0.5);
    EXPECT_NEAR(x(), 0, 0.5f) << "a second at rest";
    runner_.Seconds(0.6);
    EXPECT_GT(x(), 1) << "the next cycle started at 11 s";
}

// After 2.1 s point 1 has shrunk below 0.1 while point 2 stands above 0.9; 2 s later they have
// changed places. A full pulse therefore takes about 4 s, and the two points are half of it apart.
TEST_F(LobbyWidgetsTest, NeighbouringBreathingPointsPulseInOppositePhase) {
    SceneObject* odd = SceneObject::Create("Odd");
    odd->AddComponent<BreathPoint>()->pointIndex = 1;
    SceneObject* even = SceneObject::Create("Even");
    even->AddComponent<BreathPoint>()->pointIndex = 2;
    runner_.Seconds(2.1);
    EXPECT_LT(odd->GetTransform().LocalScale().x, 0.1f);
    EXPECT_GT(even->GetTransform().LocalScale().x, 0.9f);
    runner_.Seconds(2);
    EXPECT_GT(odd->GetTransform().LocalScale().x, 0.9f) << "and back, endlessly";
    EXPECT_LT(even->GetTransform().LocalScale().x, 0.2f);
}

// A click passes the star's index from zero, so clicking 2 sets the value 3 and reports (0, 3).
// Setting 3 again still reports (3, 3); listeners must therefore expect calls in which nothing
// changed.
TEST_F(LobbyWidgetsTest, AStarGroupLightsItsFirstStarsAndReportsEverySetEvenAnUnchangedOne) {
    SceneObject* row = SceneObject::Create("Stars");
    auto* group = row->AddComponent<UI::StarGroup>();
    for (int i = 0; i < 5; ++i) {
        SceneObject* object = SceneObject::Create("Star", row);
        // The star is inactive while it is put together, so it does not come alive before its lit
        // and unlit images are set.
        object->SetActive(false);
        auto* star = object->AddComponent<UI::Star>();
        star->Active = SceneObject::Create("On", object);
        star->Unactive = SceneObject::Create("Off", object);
        object->SetActive(true);
        group->Stars.emplace_back(star);
    }
    std::vector<std::pair<int, int>> changes;
    group->valueChange.Add([&changes](int from, int to) { changes.emplace_back(from, to); });
    group->OnStarClick(2);
    group->Value(3);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 3}, {3, 3}}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(group->Stars[i]->Active->ActiveSelf(), i < 3) << i;
}

// The tool writes each block's level key, running index and object name. Running it on the
// authored map must give back the same pairs, which shows that the map and the numbering rule
// still agree; a block that is added or moved without renumbering would break this.
TEST_F(LobbyWidgetsTest, TheNumberingToolLeavesTheAuthoredMapUnchanged) {
    engine::render::ImageAssets::Register();
    auto board = engine::res::BuiltinResources::Load<engine::layout::Template>("UI/MainBoard");
    SceneObject* root = SceneObject::Create("Root");
    // Under an inactive root the board's components stay asleep, so the template can be examined
    // as data without the lobby's managers.
    root->SetActive(false);
    SceneObject* instance = board->Instantiate(root);
    SceneObject* content = instance->Find("Map/Viewport/Content");
    ASSERT_NE(content, nullptr);
    // These pairs have to be read before SetCellInfo, which overwrites the fields they come from.
    // Both loops walk sections and blocks in child order, so equal positions mean the same block.
    std::vector<std::pair<int, int>> authored;
    auto* tool = content->AddComponent<LevelCellManager>();
    for (SceneObject* section : content->Children()) {
        tool->Sections.emplace_back(section);
        for (SceneObject* block : section->Children()) {
            const LevelBlock& b = *block->GetComponent<LevelBlock>();
            authored.emplace_back(b.levelInfo, b.levelNatureIndex);
        }
    }
    ASSERT_EQ(tool->Sections.size(), 7u);
    testing_support::LogCapture log;
    tool->SetCellInfo();
    EXPECT_TRUE(log.Contains("设置关卡信息完成."));
    std::vector<std::pair<int, int>> numbered;
    for (SceneObject* section : content->Children())
        for (SceneObject* block : section->Children()) {
            const LevelBlock& b = *block->GetComponent<LevelBlock>();
            numbered.emplace_back(b.levelInfo, b.levelNatureIndex);
            EXPECT_EQ(block->Name(), std::to_string(b.levelInfo));
        }
    EXPECT_EQ(numbered, authored);
    EXPECT_EQ(numbered.size(), 120u);
}

// The click is raised on the button itself, so no layout or hit test is needed; the dialog then
// appears on the fixture's own screen stack.
TEST_F(LobbyWidgetsTest, ClickingTheDiamondCounterOffersDiamondsForAVideo) {
    SceneObject* object = SceneObject::Create("DiamondNum");
    object->SetActive(false);
    auto* counter = object->AddComponent<UI::DiamondNum>();
    // The button is assigned while the object is inactive, so it is already there when the counter
    // comes alive.
    counter->SelfBtn = object->AddComponent<engine::gui::Button>();
    object->SetActive(true);
    counter->SelfBtn->Clicked().Invoke();
    EXPECT_EQ(testing_support::TopScreen(*lobby_)->Name(), "WatchAdDialog");
}

}  // namespace
