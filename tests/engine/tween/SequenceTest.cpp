/*
 * Checks how a sequence plays its parts one after another on a single timeline. Each part starts
 * when the one before it ends, and time left over in a frame passes on to the next part. A
 * sequence can be extended only until it starts, and a tween that joins one is controlled through
 * it from then on. Misuse is answered with an exception.
 */
#include <stdexcept>

#include "TweenFixture.h"

namespace {

using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using testing::ElementsAre;
using tween_test::TweenTest;

TEST_F(TweenTest, SequencePlaysTweensIntervalsAndCallbacksInOrder) {
    Sequence sequence = Tweens::NewSequence()
                            .Append(MoveX(1, 0.5f).OnStart(Record("out")).OnComplete(Record("arrived")))
                            .AppendInterval(0.5f)
                            .AppendCallback(Record("turn"))
                            .Append(MoveX(0, 0.5f).OnStart(Record("back")))
                            .OnStart(Record("sequence start"))
                            .OnComplete(Record("sequence done"));
    // The parts take two frames each: out during 1 and 2, waiting during 3 and 4, back during 5
    // and 6.
    std::vector<float> xs = XOverFrames(6);
    // The way back starts from where the first move ended, read when it starts.
    EXPECT_THAT(xs, ElementsAre(0.5f, 1, 1, 1, 0.5f, 0));
    EXPECT_THAT(log_, ElementsAre("sequence start", "out", "arrived", "turn", "back", "sequence done"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceCarriesLeftoverTimeIntoItsNextPart) {
    Tweens::NewSequence().AppendInterval(0.125f).Append(MoveX(1, 0.5f)).AppendCallback(Record("end"));
    frames_.Frames(1);
    EXPECT_EQ(X(), 0.25f);  // an eighth of a second waited, an eighth moved
    // The parts add up to 0.625 seconds, so the end callback comes in the third frame, at 0.75.
    frames_.Frames(2);
    EXPECT_THAT(log_, ElementsAre("end"));
}

TEST_F(TweenTest, UnscaledSequenceRunsWhileTimeStands) {
    engine::Time::SetTimeScale(0);
    // Setting the sequence unscaled is enough for the move, the interval and the callback inside
    // it. The scaled one below never gets through its interval, because its time stands still.
    Tweens::NewSequence().Append(MoveX(1, 0.25f)).AppendInterval(0.25f).AppendCallback(Record("hidden")).SetUnscaled();
    Tweens::NewSequence().AppendInterval(0.25f).AppendCallback(Record("scaled"));
    frames_.Frames(2);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(log_, ElementsAre("hidden"));
}

TEST_F(TweenTest, EmptySequenceCompletesAtTheNextUpdate) {
    Tweens::NewSequence().OnComplete(Record("done"));
    frames_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("done"));
}

TEST_F(TweenTest, TweensMadeAndEndedInCallbacksAreFreedSafely) {
    // Declared first so that the callback can capture it. By the time the callback runs, in the
    // first frame, the sequence has been assigned.
    engine::Sequence waiting;
    MoveX(1, 0).OnComplete([&] {
        waiting.Append(MoveX(2, 0));  // joins a sequence that runs later in this same update
        // Made and killed within one callback, this move to 3 must leave no trace, so x ends at 2.
        Tweens::NewSequence().Append(MoveX(3, 1)).Kill();
    });
    waiting = Tweens::NewSequence().OnComplete(Record("waiting done"));
    frames_.Frames(1);
    EXPECT_EQ(X(), 2);
    EXPECT_THAT(log_, ElementsAre("waiting done"));
    frames_.Frames(2);  // under AddressSanitizer: nothing freed is touched again
}

TEST_F(TweenTest, SequenceRefusesChangesOnceStartedAndTweensThatCannotJoin) {
    Tween running = MoveX(1, 1);
    Tween endless = MoveX(1, 1).SetLoops(engine::kEndlessLoops);
    Sequence sequence = Tweens::NewSequence();
    Tween member = MoveX(2, 1);
    sequence.Append(member);
    // A tween can be a member only once, even of the same sequence.
    EXPECT_THROW(sequence.Append(member), std::logic_error);
    EXPECT_THROW(sequence.Append(endless), std::invalid_argument);
    EXPECT_THROW(sequence.AppendInterval(-1), std::invalid_argument);
    EXPECT_THROW(member.Kill(), std::logic_error);  // controlled through the sequence
    EXPECT_TRUE(member.IsActive());
    // This frame starts both the sequence and the free-standing tween. From here on the tween can
    // no longer join a sequence, and the sequence takes no more parts.
    frames_.Frames(1);
    EXPECT_THROW(Tweens::NewSequence().Append(running), std::logic_error);
    EXPECT_THROW(sequence.AppendCallback([] {}), std::logic_error);
}

}  // namespace
