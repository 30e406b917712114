#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/layout/Template.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DrinkStateControl.h"
#include "kitchen/TimerImg.h"

namespace kitchen_test {

// The highest machine level: a drink machine needs a cup for each.
constexpr std::size_t kMostCups = 3;

// An instance of a board's screen template on a canvas of its own; the game must have booted.
inline engine::SceneObject& InstantiateBoard(const std::string& path) {
    engine::SceneObject* canvas = engine::SceneObject::Create("BoardCheck");
    canvas->AddComponent<engine::gui::Canvas>();
    return *ZOdirid::Update::UResources::Load<engine::layout::Template>(path)->Instantiate(canvas);
}

// Every station of the type under the board has a positive id unique among its kind.
template <class Station>
void ExpectUniquePositiveIds(const engine::SceneObject& board, const std::string& what) {
    std::set<int> ids;
    for (const Station* station : board.GetComponentsInChildren<Station>(true)) {
        EXPECT_GT(station->fsmId, 0) << what << ": " << station->Owner().Name();
        EXPECT_TRUE(ids.insert(station->fsmId).second) << what << ": id " << station->fsmId << " twice";
    }
}

// Every griddle finds its looks, button and ring.
inline void ExpectGriddlesBound(const engine::SceneObject& board) {
    for (const ComalStateControl* griddle : board.GetComponentsInChildren<ComalStateControl>(true)) {
        const std::string name = griddle->Owner().Name();
        EXPECT_TRUE(griddle->cooking && griddle->cookingFinish && griddle->cookingBlack) << name;
        EXPECT_TRUE(griddle->buttonSelf) << name;
        EXPECT_TRUE(griddle->timerImgObj && griddle->timerImgObj->GetComponent<TimerImg>()) << name;
        EXPECT_TRUE(griddle->fsmGroupId == 1 || griddle->fsmGroupId == 2) << name;
    }
}

// The drink machine has a cup for every machine level, each with its looks and button, and its ring.
inline void ExpectDrinkMachineBound(const DrinkStateControl* machine) {
    ASSERT_TRUE(machine);
    EXPECT_TRUE(machine->timerImg);
    ASSERT_TRUE(machine->juiceHub);
    EXPECT_GE(machine->juiceHub->ChildCount(), kMostCups);
    ASSERT_GE(machine->JuicesTransforms.size(), kMostCups);
    for (std::size_t k = 0; k < machine->JuicesTransforms.size(); ++k) {
        const engine::SceneObject* cup = machine->JuicesTransforms[k].Get();
        ASSERT_TRUE(cup) << "cup " << k;
        EXPECT_EQ(cup, machine->juiceHub->Child(k)) << "cup " << k << " in cup order";
        EXPECT_TRUE(cup->Find("EmptyImg") && cup->Find("FillImg") && cup->GetComponent<engine::gui::Button>()) << "cup " << k;
        EXPECT_EQ(cup->Child(1), cup->Find("FillImg")) << "the full look is the second child";
    }
}

}  // namespace kitchen_test
