/*
 * Runs coroutine routines on a component and checks when they resume and what ends them. The
 * fixture owns one object with one component; a test starts routines on it, steps the engine
 * through runner_, and compares the texts the routines pushed into events_. Nothing resumes
 * between runner_ calls, so a flag or time scale changed there is seen by the next frame. Covered
 * are scaled and real waits, frame counts, predicates, nesting, deactivation, destruction and
 * exceptions.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Time;
using engine_test::EngineTest;
using testing::ElementsAre;

namespace {

class Routines : public EngineTest {
protected:
    SceneObject* object_ = SceneObject::Create("runner");
    engine::Component* owner_ = object_->AddComponent<engine_test::Probe>(log_);
    std::vector<std::string> events_;

    // The parameters are taken by value because a coroutine copies them into its own frame. A
    // reference to the caller's temporary would dangle after the first suspension.
    Routine Wait(engine::WaitSeconds wait, std::string done) {
        co_await wait;
        events_.push_back(std::move(done));
    }
    Routine WaitReal(double seconds, std::string done) {
        co_await engine::WaitRealSeconds(seconds);
        events_.push_back(std::move(done));
    }
};

}  // namespace

TEST_F(Routines, ScaledWaitHoldsWhileTimeScaleIsZeroAndRealWaitDoesNot) {
    Time::SetTimeScale(0);
    owner_->StartRoutine(Wait(engine::WaitSeconds(2), "scaled"));
    owner_->StartRoutine(WaitReal(2, "real"));
    runner_.Seconds(10);
    EXPECT_THAT(events_, ElementsAre("real"));

    Time::SetTimeScale(1);
    // At scale 1 the scaled wait counts from zero, since the ten seconds at scale 0 added nothing.
    // After 1.75 of its 2 seconds it still holds, and the single frame that follows has to cover
    // the remaining 0.25.
    runner_.Seconds(1.75);
    EXPECT_THAT(events_, ElementsAre("real"));
    runner_.Frames(1);
    EXPECT_THAT(events_, ElementsAre("real", "scaled"));
}

TEST_F(Routines, DeactivationEndsRoutineForGood) {
    RoutineHandle handle = owner_->StartRoutine(Wait(engine::WaitSeconds(1), "done"));
    runner_.Seconds(0.5);
    object_->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Reactivating the object must not revive the routine. Five seconds are far more than the half
    // second its wait had left, so an empty events_ shows that it is gone rather than paused.
    object_->SetActive(true);
    runner_.Seconds(5);
    EXPECT_TRUE(events_.empty());
}

TEST_F(Routines, DestructionEndsRoutineAndStartingOnInactiveObjectDoesNothing) {
    testing_support::LogCapture capture;
    RoutineHandle handle = owner_->StartRoutine(Wait(engine::WaitSeconds(1), "done"));
    object_->Destroy();
    runner_.Seconds(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(events_.empty());

    SceneObject* asleep = SceneObject::Create("asleep");
    engine::Component* sleeper = asleep->AddComponent<engine_test::Probe>(log_);
    asleep->SetActive(false);
    // The refusal still returns a handle, one that reports not running, so the caller needs no
    // null check. The log names the inactive object.
    EXPECT_FALSE(sleeper->StartRoutine(Wait(engine::WaitSeconds(0), "never")).IsRunning());
    EXPECT_TRUE(capture.Contains("Routine not started: \"asleep\" is not active"));
}

TEST_F(Routines, FramesPredicatesAndStopByHandle) {
    int steps = 0;
    bool flag = false;
    // The captures live in the lambda object, not in the coroutine frame, so the lambda must be a
    // named local that outlives the routine. Calling a temporary lambda here would leave its
    // references dangling at the first suspension.
    auto counter = [&]() -> Routine {
        for (;;) {
            co_await engine::NextFrame();
            ++steps;
        }
    };
    auto waiter = [&]() -> Routine {
        co_await engine::WaitFrames(3);
        events_.push_back("frames at " + std::to_string(Time::FrameCount()));
        co_await engine::WaitFor([&] { return flag; });
        events_.push_back("flag at " + std::to_string(Time::FrameCount()));
    };
    RoutineHandle counting = owner_->StartRoutine(counter());
    owner_->StartRoutine(waiter());
    runner_.Frames(5);
    // Set between frames five and six, so the predicate first sees it in frame six. The counter
    // has one step per frame, six in all, and the three frames after Stop() add none.
    flag = true;
    runner_.Frames(1);
    counting.Stop();
    runner_.Frames(3);
    EXPECT_EQ(steps, 6);
    EXPECT_THAT(events_, ElementsAre("frames at 3", "flag at 6"));
}

TEST_F(Routines, AwaitingRoutinesNestsAndWaitsForOthers) {
    auto inner = [&]() -> Routine {
        events_.push_back("inner begins");
        co_await engine::WaitSeconds(0.5);
        events_.push_back("inner ends");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        // The time prints as "0.500000"; the first four characters, "0.50", are enough to compare.
        events_.push_back("outer resumes at " + std::to_string(Time::TimeSinceStart()).substr(0, 4));
    };
    RoutineHandle first = owner_->StartRoutine(outer());
    // The handle is captured by value. Awaiting it waits for a routine that was started
    // separately, whereas outer awaits the Routine that inner() returns directly.
    auto follower = [&, first]() -> Routine {
        co_await first;
        events_.push_back("follower");
    };
    owner_->StartRoutine(follower());
    runner_.Seconds(1);
    EXPECT_THAT(events_, ElementsAre("inner begins", "inner ends", "outer resumes at 0.50", "follower"));
}

TEST_F(Routines, ErrorInStepIsLoggedWithObjectNameAndEndsRoutine) {
    testing_support::LogCapture capture;
    auto failing = [&]() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("routine broke");
    };
    auto parent = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error&) {
            events_.push_back("caught by parent");
        }
        // The same failure outside the try block leaves parent itself, which ends the routine.
        // Only this uncaught error is logged, hence the count of 1 although failing throws twice.
        co_await failing();
        events_.push_back("not reached");
    };
    RoutineHandle handle = owner_->StartRoutine(parent());
    runner_.Frames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(events_, ElementsAre("caught by parent"));
    EXPECT_EQ(capture.Count("Error in a routine of \"runner\": routine broke"), 1);
}
