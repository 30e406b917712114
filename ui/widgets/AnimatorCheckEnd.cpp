/*
 * Watches an animator's normalized time and calls a delegate near the end of a cycle. OnUpdate
 * compares the time with the previous frame's, and thisAnimAlreadyEnd keeps ReportOnce quiet until
 * a frame finds neither end condition true.
 */
#include "ui/widgets/AnimatorCheckEnd.h"

#include <cmath>

#include "engine/layout/ObjectReferenceType.h"

namespace {

constexpr float kNearEnd = 0.9f;

}  // namespace

void AnimatorCheckEnd::Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("animator", &AnimatorCheckEnd::animator); }

void AnimatorCheckEnd::OnCreate() {
    if (!animator) animator = GetComponent<engine::gui::Animator>();
}

void AnimatorCheckEnd::OnUpdate() {
    const engine::gui::Animator* playing = animator.Get();
    if (!playing) return;
    const engine::gui::AnimatorStateInfo state = playing->CurrentStateInfo(0);
    const float t = state.normalizedTime;
    const float whole = std::floor(t);
    // The whole part of t counts finished cycles: a step from 0.85 to 1.05 misses the last tenth,
    // but the floor rises from 0 to 1 and the end is still reported.
    if (t - whole >= kNearEnd || whole - std::floor(_lastNormalizedTime) >= 1) {
        ReportOnce(*playing, state);
    } else {
        thisAnimAlreadyEnd = false;
    }
    _lastNormalizedTime = t;
}

void AnimatorCheckEnd::ReportOnce(const engine::gui::Animator& playing, const engine::gui::AnimatorStateInfo& state) {
    if (thisAnimAlreadyEnd) return;
    thisAnimAlreadyEnd = true;
    if (OnAnimatorStateEnd) OnAnimatorStateEnd(state, playing.CurrentClip(0));
}
