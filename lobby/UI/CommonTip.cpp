/*
 * Shows a toast on a single shared instance, which Show spawns when there is none. Play then sets
 * the text and restarts one alpha sequence from 0.
 */
#include "lobby/UI/CommonTip.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ui/ModTip.h"

namespace UI {

void CommonTip::Show(const std::string& text) {
    if (!Ins()) {
        ModTip* tips = ModTip::Ins().Get();
        if (!tips) return engine::Log::Error("CommonTip: no tip stack to show \"" + text + "\" on");
        tips->Spawn("UI/CommonTip");
    }
    // Ins is asked again because the spawn may have just filled it.
    if (CommonTip* tip = Ins().Get()) tip->Play(text);
}

void CommonTip::Play(const std::string& text) {
    Owner().SetActive(true);
    engine::gui::CanvasGroup* group = CanvasGroup.Get();
    if (engine::gui::Text* content = Content.Get()) content->SetContent(text);
    if (group) group->SetAlpha(0);
    // Left running, the old sequence would reach its last callback and hide the object in the
    // middle of the new toast.
    se.Kill();
    if (!group) return;
    auto alpha = [group] { return group->Alpha(); };
    auto setAlpha = [group](float a) { group->SetAlpha(a); };
    // The whole run takes 0.2 + 1.2 + 0.6 = 2 seconds.
    se = engine::Tweens::NewSequence()
             .Append(engine::Tweens::Fade(*group, alpha, setAlpha, 1, kFadeInSeconds))
             .AppendInterval(kHoldSeconds)
             .Append(engine::Tweens::Fade(*group, alpha, setAlpha, 0, kFadeOutSeconds))
             .AppendCallback([self = engine::Handle<CommonTip>(this)] {
                 if (CommonTip* tip = self.Get()) tip->Owner().SetActive(false);
             })
             .SetUnscaled();
}

}  // namespace UI
