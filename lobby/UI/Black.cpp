/*
 * Fades a full-screen cover by tweening the alpha of its canvas group. Both fades start through
 * Begin, which drops the running sequence and sets the first alpha, and end through HideThen.
 * Without a canvas group the callbacks still run, at once and in the same order, so a flow waiting
 * on them goes on.
 */
#include "lobby/UI/Black.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace UI {

void Black::OnCreate() {
    Singleton::OnCreate();
    Owner().SetActive(false);
}

engine::gui::CanvasGroup* Black::Begin(float alpha) {
    s.Kill();
    Owner().SetActive(true);
    engine::gui::CanvasGroup* group = CanvasGroup.Get();
    if (group) group->SetAlpha(alpha);
    return group;
}

engine::Tween Black::FadeTo(engine::gui::CanvasGroup& group, float alpha, float duration) {
    return engine::Tweens::Fade(group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha,
                                duration);
}

std::function<void()> Black::HideThen(std::function<void()> action) {
    // The handle lets the action run even when the fader is gone by then.
    return [self = engine::Handle<Black>(this), action = std::move(action)] {
        if (Black* black = self.Get()) black->Owner().SetActive(false);
        if (action) action();
    };
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
    engine::gui::CanvasGroup* group = Begin(1);
    if (!group) return HideThen(std::move(onFadeIn))();
    s = engine::Tweens::NewSequence().Append(FadeTo(*group, 0, duration)).AppendCallback(HideThen(std::move(onFadeIn)));
}

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
    engine::gui::CanvasGroup* group = Begin(0);
    if (!group) {
        if (onFadeOut) onFadeOut();
        return HideThen(std::move(onFadeIn))();
    }
    // A duration of 1 gives each half 0.5, with onFadeOut between them, while the screen is fully
    // covered.
    s = engine::Tweens::NewSequence()
            .Append(FadeTo(*group, 1, duration / 2))
            .AppendCallback([onFadeOut = std::move(onFadeOut)] {
                if (onFadeOut) onFadeOut();
            })
            .Append(FadeTo(*group, 0, duration / 2))
            .AppendCallback(HideThen(std::move(onFadeIn)));
}

}  // namespace UI
