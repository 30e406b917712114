/*
 * Activates the overlay at zero alpha, then lets a delayed routine fade it in; deactivating the
 * object ends both through OnDisabled.
 */
#include "lobby/UI/WaitTip.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace UI {

void WaitTip::OnCreate() {
    Singleton::OnCreate();
    Owner().SetActive(false);
    Clear();
}

void WaitTip::Show() {
    Owner().SetActive(true);
    StartRoutine(FadeInLater());
}

void WaitTip::Hide() { Owner().SetActive(false); }

engine::Routine WaitTip::FadeInLater() {
    co_await engine::WaitRealSeconds(kDelaySeconds);
    Owner().SetActive(true);
    engine::gui::CanvasGroup* group = CanvasGroup.Get();
    if (!group) co_return;
    // Unscaled time keeps the fade moving while the game's time scale is zero.
    fade_ = engine::Tweens::Fade(
                *group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, kFadeSeconds)
                .SetUnscaled();
}

void WaitTip::OnDisabled() { Clear(); }

void WaitTip::Clear() {
    StopAllRoutines();
    fade_.Kill();
    // Alpha 0 readies the next Show, which again starts invisible.
    if (engine::gui::CanvasGroup* group = CanvasGroup.Get()) group->SetAlpha(0);
}

}  // namespace UI
