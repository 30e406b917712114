/*
 * Sends the button's clip to the effect channel on each click.
 */
#include "lobby/UI/AutoAudioBtn.h"

#include "lobby/UI/AudioManager.h"

namespace UI {

void AutoAudioBtn::OnPointerClick(engine::gui::PointerEventData&) { AudioManager::PlaySfx(AudioClipPath); }

}  // namespace UI
