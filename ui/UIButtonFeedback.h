#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "ui/SMivoEventSystemsInterface.h"

// The shared part of the button feedback components: a target (the component's own object unless
// set) that tweens towards a hover value while the pointer is over the button, towards a pressed
// value while it is down, and back to the rest value captured before the first frame when the
// pointer goes up or leaves. Disabling the component puts the target back at rest at once.
class UIButtonFeedback : public engine::Behaviour, public SMivoEventSystemsInterface {
public:
    engine::Handle<engine::SceneObject> tweenTarget;
    float duration;

    void OnPointerEnter(engine::gui::PointerEventData&) override;
    void OnPointerDown(engine::gui::PointerEventData&) override;
    void OnPointerClick(engine::gui::PointerEventData&) override {}
    void OnPointerUp(engine::gui::PointerEventData&) override;
    void OnPointerExit(engine::gui::PointerEventData&) override;

protected:
    explicit UIButtonFeedback(float duration) : duration(duration) {}

    void OnStart() override { StartOnce(); }
    void OnDisabled() override;

    // Captures the target's rest value.
    virtual void CaptureRest(engine::SceneObject& target) = 0;
    virtual void ToHover() = 0;
    virtual void ToPressed() = 0;
    virtual void ToRest() = 0;
    // Sets the target's first tween of the component's kind to the rest value and disables it.
    virtual void SnapToRest(engine::SceneObject& target) = 0;

    bool mStarted = false;

private:
    // Before the first frame, or at the first pointer event when that comes earlier.
    void StartOnce();
};
