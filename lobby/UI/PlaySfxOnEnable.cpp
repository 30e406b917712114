/*
 * Hands the configured clip to AudioManager whenever the component becomes enabled.
 */
#include "lobby/UI/PlaySfxOnEnable.h"

#include "lobby/UI/AudioManager.h"

namespace UI {

void PlaySfxOnEnable::OnEnabled() { AudioManager::PlaySfx(clip); }

}  // namespace UI
