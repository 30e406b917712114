/*
 * Checks the order of work inside a frame, the time values a frame produces, and what an engine
 * cleans up when it is destroyed. The Frame tests step the fixture's engine, while frame hooks, a
 * routine and probes append to one shared log whose order is the result. The teardown tests avoid
 * the fixture and build their own engines, because a second engine can't be created while one is
 * running.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

using engine::Engine;
using engine::FramePhase;
using engine::SceneObject;
using engine_test::EngineTest;
using engine_test::Probe;
using testing::ElementsAre;

using Frame = EngineTest;

TEST_F(Frame, PhasesRunInTheFixedOrder) {
    engine::SceneManager::Register("Next", [this](engine::Scene&) { log_.push_back("scene built"); });
    engine_.AddFrameHook(FramePhase::Render, [this] { log_.push_back("render"); });
    engine_.AddFrameHook(FramePhase::AfterUpdate, [this] { log_.push_back("tweens"); });
    engine_.AddFrameHook(FramePhase::Events, [this] {
        log_.push_back(engine::Input::KeyPressed(engine::KeyCode::Return) ? "events see input" : "events");
    });
    // The key injected here is already visible to the Events hook of the same frame, which shows
    // that Poll runs first.
    engine_.AddFrameHook(FramePhase::Poll, [this] {
        log_.push_back("poll");
        engine::Input::InjectKeyDown(engine::KeyCode::Return);
    });
    // The coroutine reads this through the closure, which isn't copied into its frame, so the
    // lambda must stay a named local that outlives the routine.
    auto routine = [this]() -> engine::Routine {
        co_await engine::NextFrame();
        log_.push_back("routine");
    };
    SceneObject* doomed = SceneObject::Create("doomed");
    doomed->AddComponent<Probe>(log_);
    SceneObject::Create("p")->AddComponent<Probe>(
        log_, Probe::Actions{{"create", [&](Probe& p) { p.StartRoutine(routine()); }},
                             {"update", [&](Probe&) {
                                  // Both calls only make requests. The objects go after the
                                  // AfterUpdate hooks, and the scene is built after that; doomed
                                  // just misses its own afterUpdate.
                                  doomed->Destroy();
                                  engine::SceneManager::LoadScene("Next");
                              }}});
    log_.clear();
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("poll", "events see input", "doomed:start", "p:start", "doomed:update", "p:update",
                                  "routine", "p:afterUpdate", "tweens", "doomed:disabled", "doomed:destroyed",
                                  "p:disabled", "p:destroyed", "scene built", "render"));
}

TEST_F(Frame, TimeScalesDeltaAndCountsFrames) {
    engine::Time::SetTimeScale(0.5f);
    runner_.Frames(2);
    // A frame of 0.25 s at scale 0.5 gives 0.125 s, so two frames add up to 0.25 s scaled and 0.5
    // s unscaled.
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceStart(), 0.25);
    EXPECT_DOUBLE_EQ(engine::Time::UnscaledTimeSinceStart(), 0.5);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    EXPECT_THROW(engine::Time::SetTimeScale(-1), std::invalid_argument);
    EXPECT_EQ(engine::Clock::Current().UnixSeconds(), 1'700'000'000);  // the fake clock moved half a second
}

namespace {
int g_counter = 0;
void ResetCounter() { g_counter = 0; }
// Constructing this object registers the function, which the engine's teardown then calls.
engine::StaticReset resetCounter{&ResetCounter};
}  // namespace

TEST(EngineTeardown, ResetsStaticsDestroysObjectsAndOutdatesHandles) {
    engine::Handle<SceneObject> stale;
    engine_test::HookLog log;
    {
        Engine first(testing_support::FakeClockOptions());
        g_counter = 5;
        SceneObject* object = SceneObject::Create("old");
        object->AddComponent<Probe>(log);
        // Surviving scene loads doesn't mean surviving the engine: the log below still shows the
        // object destroyed.
        object->KeepAcrossLoads();
        stale = object;
    }
    EXPECT_EQ(g_counter, 0);
    EXPECT_THAT(log, ElementsAre("old:create", "old:enabled", "old:disabled", "old:destroyed"));
    EXPECT_FALSE(stale);

    Engine second(testing_support::FakeClockOptions());
    SceneObject::Create("new");  // may take the same slot; the stale handle still reads null
    EXPECT_FALSE(stale);
    EXPECT_THROW(Engine(testing_support::FakeClockOptions()), std::logic_error);
}

TEST(EngineTeardown, NoEngineMeansNoObjects) {
    EXPECT_FALSE(Engine::IsRunning());
    EXPECT_THROW(SceneObject::Create("orphan"), std::logic_error);
}
