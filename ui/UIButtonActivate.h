/*
 * Switches another scene object on or off from a button; of the five pointer callbacks only the
 * click does anything.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "ui/SMivoEventSystemsInterface.h"

// Activates its target on every click when `state` is true, else deactivates it.
class UIButtonActivate : public engine::Behaviour, public SMivoEventSystemsInterface {
public:
    engine::Handle<engine::SceneObject> target;
    bool state = true;

    void OnPointerEnter(engine::gui::PointerEventData&) override {}
    void OnPointerDown(engine::gui::PointerEventData&) override {}
    void OnPointerClick(engine::gui::PointerEventData&) override {
        // The handle is resolved at click time, so a target that is unset or already destroyed
        // makes the click do nothing.
        if (engine::SceneObject* object = target.Get()) object->SetActive(state);
    }
    void OnPointerUp(engine::gui::PointerEventData&) override {}
    void OnPointerExit(engine::gui::PointerEventData&) override {}
};
