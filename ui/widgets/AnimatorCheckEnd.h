#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/gui/AnimationClip.h"
#include "engine/gui/Animator.h"
#include "engine/core/TypeNames.h"

// Reports the end of each cycle of the state an animator plays on layer 0, once per cycle: when the
// cycle is nine tenths through, or when a frame jumped past a whole cycle.
class AnimatorCheckEnd : public engine::Behaviour {
public:
    using StateEnd = engine::Delegate<void(const engine::gui::AnimatorStateInfo&,
                                           const std::shared_ptr<engine::gui::AnimationClip>&)>;

    engine::Handle<engine::gui::Animator> animator;  // when unset, the animator of its own object
    StateEnd OnAnimatorStateEnd;                     // may stay empty
    float _lastNormalizedTime = 0;
    bool thisAnimAlreadyEnd = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ReportOnce(const engine::gui::Animator& playing, const engine::gui::AnimatorStateInfo& state);
};

FK_TYPE_NAME(AnimatorCheckEnd, "AnimatorCheckEnd")
