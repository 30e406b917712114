/*
 * Passes the building calls of a sequence handle on to the live sequence behind it. When there is
 * none, a call does nothing and still returns the handle, so a chain carries on. The tween to
 * append is looked up by id in the runner.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TimedTween.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

// Sequence handles are only ever made for sequences.
SequenceTween* AsSequence(TweenBase* tween) { return static_cast<SequenceTween*>(tween); }

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    SequenceTween* sequence = AsSequence(Live());
    if (!sequence) return *this;
    TweenRunner* runner = TweenRunner::Existing();
    TweenBase* member = runner ? runner->Find(tween.Id()) : nullptr;
    // Unlike a sequence that is gone, a tween that is gone is an error, and so is a missing
    // runner.
    if (!member || member->IsDone()) throw std::invalid_argument("Only a tween that is still active can join a sequence");
    sequence->Append(*static_cast<TimedTween*>(member));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceTween* sequence = AsSequence(Live())) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceTween* sequence = AsSequence(Live())) sequence->AppendCallback(std::move(callback));
    return *this;
}

}  // namespace engine
