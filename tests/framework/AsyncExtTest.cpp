/*
 * Walks short lists with AsyncExt::ForEachAsync, whose block receives an element and a
 * continuation, and checks when the next element and the final callback come. Events go to events_
 * as text plus the frame count, so each expectation fixes both order and timing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/AsyncExt.h"
#include "framework/HostedTest.h"

using framework_test::HostedTest;
using testing::ElementsAre;

namespace {

class AsyncExtTest : public HostedTest {
protected:
    std::vector<std::string> events_;

    void Record(const std::string& what) {
        events_.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
    }
    // The continuation is taken by value so that it lives in the coroutine's own frame; the block
    // that started the routine has returned by the time it is called.
    static engine::Routine NextFrameThen(AsyncExt::Next next) {
        co_await engine::NextFrame();
        next();
    }
};

}  // namespace

TEST_F(AsyncExtTest, ElementsWhoseBlockContinuesNextFrameAreHandledInSuccessiveFrames) {
    runner_.Frames(1);
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [this](const int& element, AsyncExt::Next next) {
            Record(std::to_string(element));
            host_->StartRoutine(NextFrameThen(std::move(next)));
        },
        [this] { Record("cb"); });
    runner_.Frames(5);
    // Element 1 is handled at once in frame 1. Each continuation runs one frame later, so the
    // third one, in frame 4, finds no element left and calls back.
    EXPECT_THAT(events_, ElementsAre("1@1", "2@2", "3@3", "cb@4"));
}

TEST_F(AsyncExtTest, EmptyListCallsBackAtOnce) {
    AsyncExt::ForEachAsync<int>({}, [this](const int&, AsyncExt::Next) { Record("block"); }, [this] { Record("cb"); });
    EXPECT_THAT(events_, ElementsAre("cb@0"));
}

TEST_F(AsyncExtTest, BlockThatNeverContinuesStopsTheWalk) {
    AsyncExt::ForEachAsync<int>(
        {1, 2}, [this](const int& element, AsyncExt::Next) { Record(std::to_string(element)); },
        [this] { Record("cb"); });
    EXPECT_THAT(events_, ElementsAre("1@0"));
}

TEST_F(AsyncExtTest, ContinuingTwiceAdvancesTwiceAndEachStepPastTheEndCallsBack) {
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [this](const int& element, AsyncExt::Next next) {
            Record(std::to_string(element));
            if (element == 1) {
                next();
                next();
            }
        },
        [this] { Record("cb"); });
    // The first continuation handles 2, whose block does not continue, and returns; the second
    // handles 3. Nobody steps past 3, so there is no "cb".
    EXPECT_THAT(events_, ElementsAre("1@0", "2@0", "3@0"));

    std::vector<AsyncExt::Next> held;
    events_.clear();
    AsyncExt::ForEachAsync<int>(
        {7}, [&held](const int&, AsyncExt::Next next) { held.push_back(std::move(next)); }, [this] { Record("cb"); });
    // With 7 as the single element, both calls step past the end, and each runs the final
    // callback.
    held.front()();
    held.front()();
    EXPECT_THAT(events_, ElementsAre("cb@0", "cb@0"));
}
