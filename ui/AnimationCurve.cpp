/*
 * Keeps keys in time order and evaluates by finding the two around a time and blending their
 * values and facing tangents.
 */
#include "ui/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, which sets the two sides of a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1) return first.value;
    if (time <= first.time) return first.value + (time - first.time) * first.outTangent;
    if (time >= last.time) return last.value + (time - last.time) * last.inTangent;
    // The time lies strictly between the end keys here, so both neighbours exist and the span is
    // above zero, even at a step.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the span factor. Linear at 0.5 gives 0 + 0.125 +
    // 0.5 - 0.125 = 0.5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}
