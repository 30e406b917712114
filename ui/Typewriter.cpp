/*
 * Reveals a label's text by raising its visible character limit each frame according to the
 * elapsed time. Enabling restarts the reveal from zero and disabling stops it; left running, it
 * ends once the limit has passed the character count.
 */
#include "ui/Typewriter.h"

#include <climits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void Typewriter::OnEnabled() {
    if (!_textComponent) _textComponent = GetComponent<engine::gui::Text>();
    reveal_.Stop();
    reveal_ = StartRoutine(PlayTypewriter());
}

void Typewriter::OnDisabled() { reveal_.Stop(); }

int Typewriter::DueCharacters() const {
    // A delay of 0 or less shows everything at once.
    if (!(delayBetweenSymbols > 0)) return INT_MAX;
    float due = _timer / delayBetweenSymbols;
    // With a delay of 0.05, 0.32 seconds give 6 characters. The comparison must come before the
    // cast, which is undefined for a float beyond int's range.
    return due < static_cast<float>(INT_MAX) ? static_cast<int>(due) : INT_MAX;
}

void Typewriter::PlayTypeSound() {
    engine::gui::AudioSource* source = audioSourceForTypeEffect.Get();
    if (typeSoundEffects.empty() || !source) return;
    int pick = engine::Random::Shared().Int(0, static_cast<int>(typeSoundEffects.size()));
    source->PlayOneShot(typeSoundEffects[static_cast<std::size_t>(pick)]);
}

engine::Routine Typewriter::PlayTypewriter() {
    _timer = 0;
    if (engine::gui::Text* label = _textComponent.Get()) label->SetVisibleCharacterLimit(0);
    co_await engine::NextFrame();
    while (engine::gui::Text* label = _textComponent.Get()) {
        int shown = label->VisibleCharacterLimit();
        // Equality keeps the loop running; once the limit is past the count, it is set back to the
        // count and the routine ends.
        if (label->CharacterCount() < shown) {
            label->SetVisibleCharacterLimit(label->CharacterCount());
            co_return;
        }
        _timer += engine::Time::DeltaTime();
        int due = DueCharacters();
        // One sound per change of the limit, even when a slow frame reveals several characters.
        if (shown != due) PlayTypeSound();
        label->SetVisibleCharacterLimit(due);
        co_await engine::NextFrame();
    }
}
