/*
 * Checks GTimer on a simulated frame loop: a delegate is added with a first delay and an optional
 * repeat interval, frames are run, and the runs counted in Counter are compared. Tasks are keyed
 * by their delegate, so adding, refusing and cancelling all turn on equality of object and method.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/GTimer.h"
#include "support/LogCapture.h"

using engine::SceneObject;
using framework_test::FrameworkTest;

namespace {

struct Counter {
    int runs = 0;
    void Tick() { ++runs; }
    void Fail() { ++runs; throw std::runtime_error("task failed"); }
};

class GTimerTest : public FrameworkTest {
protected:
    GTimer* timer_ = SceneObject::Create("timer")->AddComponent<GTimer>();
    Counter counter_;
    GTimer::Action tick_{&counter_, &Counter::Tick};
};

}  // namespace

TEST_F(GTimerTest, RegistersItselfAsIns) { EXPECT_EQ(GTimer::Ins().Get(), timer_); }

TEST_F(GTimerTest, RepeatingTaskRunsAfterFirstIntervalThenEverySecondUntilCancelled) {
    // Runs fall due at 1, 1.5 and 2 seconds, hence the counts 0, 1 and 3 below.
    timer_->AddTask(tick_, 1, 0.5f);
    runner_.Seconds(0.75);
    EXPECT_EQ(counter_.runs, 0);
    runner_.Seconds(0.25);
    EXPECT_EQ(counter_.runs, 1);
    runner_.Seconds(1);
    EXPECT_EQ(counter_.runs, 3);

    timer_->CancelTask(GTimer::Action(&counter_, &Counter::Tick));  // an equal delegate, made anew
    runner_.Seconds(3);
    EXPECT_EQ(counter_.runs, 3);
}

TEST_F(GTimerTest, OneShotRunsOnceAndKeepsItsEntryUntilCancelled) {
    timer_->AddTask(tick_, 0.5f);
    runner_.Seconds(3);
    EXPECT_EQ(counter_.runs, 1);
    // The finished task still holds its key, so an equal delegate is refused until it is
    // cancelled.
    EXPECT_THROW(timer_->AddTask(tick_, 0.5f), std::invalid_argument);

    timer_->CancelTask(tick_);
    timer_->AddTask(tick_, 0.5f);
    runner_.Seconds(1);
    EXPECT_EQ(counter_.runs, 2);
}

TEST_F(GTimerTest, DuplicateAddStartsNoUntrackedRoutine) {
    timer_->AddTask(tick_, 1, 1);
    // If the refused call had already started a routine, cancelling the first task would leave it
    // running and the count would rise after 0.25 seconds.
    EXPECT_THROW(timer_->AddTask(tick_, 0.25f), std::invalid_argument);
    timer_->CancelTask(tick_);
    runner_.Seconds(3);
    EXPECT_EQ(counter_.runs, 0);
}

TEST_F(GTimerTest, CancellingUnknownTaskThrowsMissingKey) {
    EXPECT_THROW(timer_->CancelTask(tick_), std::out_of_range);
    timer_->AddTask(tick_, 1);
    // The same object with another method is another key.
    EXPECT_THROW(timer_->CancelTask(GTimer::Action(&counter_, &Counter::Fail)), std::out_of_range);
}

TEST_F(GTimerTest, TasksStandStillWhileTimeScaleIsZero) {
    engine::Time::SetTimeScale(0);
    timer_->AddTask(tick_, 0.25f, 0.25f);
    runner_.Seconds(5);
    EXPECT_EQ(counter_.runs, 0);
}

TEST_F(GTimerTest, ThrowingTaskEndsItsRoutine) {
    testing_support::LogCapture log;
    timer_->AddTask(GTimer::Action(&counter_, &Counter::Fail), 0.25f, 0.25f);
    runner_.Seconds(2);
    // Two seconds have room for eight runs; the first throw ends the routine and its text reaches
    // the log.
    EXPECT_EQ(counter_.runs, 1);
    EXPECT_TRUE(log.Contains("task failed"));
}
