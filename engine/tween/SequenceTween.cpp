/*
 * Plays a list of parts in order, each a tween, a callback or a pause. Parts can be added only
 * before the start; after that current_ marks the part being played, and Advance hands the time
 * one part leaves over to the next. Killing the sequence kills its tweens too.
 */
#include "engine/tween/SequenceTween.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void SequenceTween::RequireNotStarted() const {
    if (HasStarted()) throw std::logic_error("A sequence cannot change once it has started");
}

void SequenceTween::Append(TimedTween& tween) {
    RequireNotStarted();
    if (tween.IsNested()) throw std::logic_error("This tween is already in a sequence");
    if (tween.HasStarted()) throw std::logic_error("Only a tween that has not started can join a sequence");
    if (tween.Loops() == kEndlessLoops)
        throw std::invalid_argument("A tween with endless loops cannot join a sequence");
    // Set after the checks, so a refused tween stays free to run alone.
    tween.parent_ = this;
    Part part;
    part.tween = &tween;
    parts_.push_back(std::move(part));
}

void SequenceTween::AppendInterval(float seconds) {
    RequireNotStarted();
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("A sequence's interval must be a finite number of at least 0 seconds");
    Part part;
    part.interval = seconds;
    parts_.push_back(std::move(part));
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    RequireNotStarted();
    Part part;
    // An empty callback makes a part that plays as a pause of 0 seconds.
    part.callback = std::move(callback);
    parts_.push_back(std::move(part));
}

bool SequenceTween::TargetsAlive() const {
    // Looks at finished parts as well, so losing the target of an earlier tween also ends the
    // sequence.
    for (const Part& part : parts_)
        if (part.tween && !part.tween->TargetsAlive()) return false;
    return true;
}

bool SequenceTween::Animates(ObjectId target) const {
    for (const Part& part : parts_)
        if (part.tween && part.tween->Animates(target)) return true;
    return false;
}

std::vector<TweenBase*> SequenceTween::Children() const {
    std::vector<TweenBase*> children;
    for (const Part& part : parts_)
        if (part.tween) children.push_back(part.tween);
    return children;
}

double SequenceTween::Advance(double seconds) {
    double left = seconds;
    while (current_ < parts_.size()) {
        const Part& part = parts_[current_];
        if (part.tween) {
            // A result of 0 means the tween ended exactly now, and the next part still runs in
            // this update; only a negative one stops here.
            left = part.tween->Step(left);
            if (left < 0) {
                if (part.tween->IsDone()) Kill();  // its target is gone
                return -1;
            }
        } else if (part.callback) {
            RunCallback(part.callback);
        } else {
            // With a pause of 1.2 seconds, 1.0 already waited and 0.5 left, 0.2 is used up and 0.3
            // goes on to the next part.
            const double needed = part.interval - intervalElapsed_;
            if (left < needed) {
                intervalElapsed_ += left;
                return -1;
            }
            left -= needed;
            intervalElapsed_ = 0;
        }
        ++current_;
        // Without this test, Finish would run the completion callback of a killed sequence.
        if (IsDone()) return -1;  // a callback killed the sequence
    }
    Finish();
    return left;
}

// Pauses are skipped and tweens jump to their ends, while callbacks still run in order. A callback
// that kills the sequence stops the rest.
void SequenceTween::CompleteRest() {
    while (current_ < parts_.size() && !IsDone()) {
        const Part& part = parts_[current_++];
        if (part.tween) {
            part.tween->Complete();
        } else if (part.callback) {
            RunCallback(part.callback);
        }
    }
}

void SequenceTween::OnKilled() {
    // Tweens that have already completed ignore this.
    for (const Part& part : parts_)
        if (part.tween) part.tween->Kill();
}

}  // namespace engine
