#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/gui/AudioClip.h"
#include "engine/gui/AudioSource.h"
#include "engine/gui/Text.h"

// Reveals the text label on its object one character per delayBetweenSymbols seconds of scaled
// time, through the label's visible character count, from nothing every time it is enabled; at
// most one typing sound plays per frame in which characters appear. The reveal ends once the
// count has passed the text's length, and stops when the component is disabled.
class Typewriter : public engine::Behaviour {
public:
    float delayBetweenSymbols = 0.1f;
    std::vector<std::shared_ptr<engine::gui::AudioClip>> typeSoundEffects;
    engine::Handle<engine::gui::AudioSource> audioSourceForTypeEffect;
    // Found on its own object when not set.
    engine::Handle<engine::gui::Text> _textComponent;

    // The reveal, one step per frame.
    engine::Routine PlayTypewriter();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Whole characters due after _timer seconds.
    int DueCharacters() const;
    void PlayTypeSound();

    float _timer = 0;
    engine::RoutineHandle reveal_;
};
