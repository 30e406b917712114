/*
 * Checks the delayed call Timer::WaitToDo, which waits in scaled time on behalf of a component and
 * then runs a task once. The tests advance simulated frames and count runs, also for components
 * that are deactivated, destroyed or null.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/HostedTest.h"
#include "framework/KTool/Timer.h"

using engine::Time;
using framework_test::HostedTest;
using KTool::Timer;

namespace {

class TimerTest : public HostedTest {
protected:
    int runs_ = 0;
    std::function<void()> Count() {
        return [this] { ++runs_; };
    }
};

}  // namespace

TEST_F(TimerTest, WaitToDoHoldsWhileTimeScaleIsZeroThenRunsOnceAfterScaledDelay) {
    Time::SetTimeScale(0);
    Timer::WaitToDo(host_, 2, Count());
    runner_.Seconds(10);
    EXPECT_EQ(runs_, 0);

    // The ten seconds at scale zero used up none of the delay: the run comes after a full 2 scaled
    // seconds, 1.75 plus one frame of 0.25.
    Time::SetTimeScale(1);
    runner_.Seconds(1.75);
    EXPECT_EQ(runs_, 0);
    runner_.Frames(1);
    EXPECT_EQ(runs_, 1);
    runner_.Seconds(5);
    EXPECT_EQ(runs_, 1);
}

TEST_F(TimerTest, CallsAreIndependent) {
    Timer::WaitToDo(host_, 0.5f, Count());
    Timer::WaitToDo(host_, 1, Count());
    runner_.Seconds(0.5);
    EXPECT_EQ(runs_, 1);
    runner_.Seconds(0.5);
    EXPECT_EQ(runs_, 2);
}

TEST_F(TimerTest, DestroyingTheComponentsObjectMidwayDropsTheTask) {
    Timer::WaitToDo(host_, 2, Count());
    runner_.Seconds(1);
    object_->Destroy();
    runner_.Seconds(3);
    EXPECT_EQ(runs_, 0);
}

TEST_F(TimerTest, DeactivatingTheComponentsObjectDropsTheTaskForGood) {
    Timer::WaitToDo(host_, 1, Count());
    object_->SetActive(false);
    object_->SetActive(true);
    runner_.Seconds(3);
    EXPECT_EQ(runs_, 0);
}

TEST_F(TimerTest, NullOrDestroyedComponentDoesNothing) {
    const engine::Handle<engine::Component> host(host_);
    Timer::WaitToDo(nullptr, 0, Count());
    host_->Destroy();
    // The handle is tried in two states: here destruction has only been requested, and after the
    // next frames the component is gone.
    Timer::WaitToDo(host, 0, Count());
    runner_.Seconds(1);
    Timer::WaitToDo(host, 0, Count());
    runner_.Seconds(1);
    EXPECT_EQ(runs_, 0);
}
