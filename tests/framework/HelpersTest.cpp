/*
 * Covers five small helpers, each apart from the rest: a weighted random picker, a toggle that
 * switches two nodes, an arrival test for navigation agents, unscaled particle playback and a
 * component singleton. Each test builds what it needs in the fixture's engine. Those that depend
 * on time or on deferred destruction advance frames through the runner; the others read their
 * results at once.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Toggle.h"
#include "framework/KTool/KToggleSet.h"
#include "framework/NavmeshAgentExtension.h"
#include "framework/ParticalSystemIgnoreTimeScale.h"
#include "framework/RandomBuilder.h"
#include "framework/Scripts/Util/Core/Singleton.h"
#include "support/LogCapture.h"

using engine::SceneObject;
using framework_test::FrameworkTest;
using UI_::Scripts::Util::Core::RandomBuilder;
using Weights = std::vector<std::pair<std::string, int>>;

namespace {

class HelpersTest : public FrameworkTest {};

class Only : public Scripts::Util::Core::Singleton<Only> {};

// Returns the text of the error a draw raises, or the drawn item if none is raised, so an
// unexpected success shows up in the comparison.
std::string ErrorOf(const RandomBuilder<std::string>& builder) {
    try {
        return builder.GetNext();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace

TEST_F(HelpersTest, RandomBuilderMapsPointsToItemsByCumulativeWeight) {
    RandomBuilder<std::string> builder(Weights{{"A", 1}, {"B", 0}, {"C", 3}});
    // The weights add up to 4: A owns point 0, C owns points 1 to 3, and B with weight 0 owns
    // none.
    const std::pair<int, const char*> rows[] = {{0, "A"}, {1, "C"}, {2, "C"}, {3, "C"}};
    for (auto [point, item] : rows) EXPECT_EQ(builder.ItemAt(point), item) << "point " << point;
    EXPECT_THROW(builder.ItemAt(4), std::runtime_error) << "one past the total";
    for (int i = 0; i < 200; ++i) EXPECT_NE(builder.GetNext(), "B");
}

TEST_F(HelpersTest, RandomBuilderWithoutWeightRaisesOnEveryDraw) {
    EXPECT_EQ(ErrorOf(RandomBuilder<std::string>(Weights{})), "产生器逻辑出错");
    RandomBuilder<std::string> zeros(std::map<std::string, int>{{"A", 0}, {"B", 0}});
    EXPECT_EQ(ErrorOf(zeros), "产生器逻辑出错");
    EXPECT_EQ(ErrorOf(zeros), "产生器逻辑出错");
}

TEST_F(HelpersTest, RandomBuilderLogsAndSkipsNegativeWeightsAndTotalsBeyond32Bits) {
    testing_support::LogCapture log;
    // A takes points 0 and 1. The weight -1 is skipped, and so is 2147483647, since added to 2 it
    // passes the 32-bit limit. B follows with point 2, so the total is 3 and point 3 is out of
    // range.
    RandomBuilder<std::string> builder(Weights{{"A", 2}, {"neg", -1}, {"big", 2147483647}, {"B", 1}});
    EXPECT_EQ(builder.ItemAt(0), "A");
    EXPECT_EQ(builder.ItemAt(2), "B");
    EXPECT_THROW(builder.ItemAt(3), std::runtime_error);
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(HelpersTest, KToggleSetShowsTheNodeOfTheToggleState) {
    SceneObject* object = SceneObject::Create("toggle");
    auto* toggle = object->AddComponent<engine::gui::Toggle>();
    SceneObject* on = SceneObject::Create("on");
    SceneObject* off = SceneObject::Create("off");
    auto* set = object->AddComponent<KTool::KToggleSet>();
    set->onNode = on;
    set->offNode = off;
    EXPECT_TRUE(on->ActiveSelf() && off->ActiveSelf()) << "nothing refreshes before the first switch";

    // Flipping the current state keeps the test independent of the toggle's initial value.
    toggle->SetIsOn(!toggle->IsOn());
    EXPECT_EQ(on->ActiveSelf(), toggle->IsOn());
    EXPECT_EQ(off->ActiveSelf(), !toggle->IsOn());
    // A missing node is allowed; the other one must still follow the toggle.
    set->offNode = nullptr;
    toggle->SetIsOn(!toggle->IsOn());
    EXPECT_EQ(on->ActiveSelf(), toggle->IsOn());
}

TEST_F(HelpersTest, KToggleSetWithoutToggleFailsAtCreation) {
    testing_support::LogCapture log;
    SceneObject::Create("bare")->AddComponent<KTool::KToggleSet>();
    EXPECT_FALSE(log.Entries().empty());
}

TEST_F(HelpersTest, AgentArrivesWithinStoppingDistancePlusHalf) {
    auto* agent = SceneObject::Create("agent")->AddComponent<engine::gui::NavAgent>();
    agent->SetStoppingDistance(1);
    // The limit is stopping distance 1 plus 0.5, inclusive: 1.5 has arrived, 1.51 has not.
    const std::pair<float, bool> rows[] = {{0, true}, {1.5f, true}, {1.51f, false}, {10, false}};
    for (auto [distance, arrived] : rows) {
        agent->SetDestination({distance, 0, 0});
        EXPECT_EQ(NavmeshAgentExtension::IsArrive(*agent), arrived) << "distance " << distance;
    }
}

TEST_F(HelpersTest, ParticleEffectPlaysInRealTimeWhileTimeScaleIsZero) {
    SceneObject* object = SceneObject::Create("effect");
    auto* particle = object->AddComponent<engine::gui::ParticleSystem>();
    particle->SetDuration(10);
    object->AddComponent<ParticalSystemIgnoreTimeScale>();
    engine::Time::SetTimeScale(0);
    // This frame adds nothing to the particle time; the four after it, a quarter second each, make
    // up the 1.0.
    runner_.Frames(1);
    runner_.Frames(4);
    EXPECT_FLOAT_EQ(particle->Time(), 1.0f);
    engine::Time::SetTimeScale(1);
    runner_.Frames(4);
    // If the engine and the helper both advanced the effect at scale 1, this would read 3.0.
    EXPECT_FLOAT_EQ(particle->Time(), 2.0f) << "normal speed, not doubled";
}

TEST_F(HelpersTest, SecondSingletonDestroysItsOwnObjectAndKeepsTheFirst) {
    Only* first = SceneObject::Create("first")->AddComponent<Only>();
    SceneObject* second = SceneObject::Create("second");
    // The handle turns false once the object is freed, when the raw pointer may no longer be used.
    engine::Handle<SceneObject> secondHandle = second;
    second->AddComponent<Only>();
    runner_.Frames(1);
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(Only::Instance(), first);

    first->Owner().Destroy();
    runner_.Frames(1);
    EXPECT_EQ(Only::Instance(), nullptr);
    Only* third = SceneObject::Create("third")->AddComponent<Only>();
    EXPECT_EQ(Only::Instance(), third);
}
