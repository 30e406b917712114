/*
 * Gives an object a click sound by handling pointer events. The clip path is a data field, so
 * buttons can differ in sound without new code.
 */
#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/EventHandlers.h"
#include "engine/core/TypeNames.h"

namespace UI {

// A button's click sound, on the effect channel.
class AutoAudioBtn : public engine::Behaviour, public engine::gui::PointerClickHandler, public engine::gui::PointerDownHandler {
public:
    std::string AudioClipPath = "Audio/btndown";

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("AudioClipPath", &AutoAudioBtn::AudioClipPath); }

    void OnPointerClick(engine::gui::PointerEventData& pointer) override;
    // A press makes no sound; the clip waits for the click.
    void OnPointerDown(engine::gui::PointerEventData&) override {}
};

}  // namespace UI

FK_TYPE_NAME(UI::AutoAudioBtn, "UI.AutoAudioBtn")
