/*
 * Drives a station's timer ring by tweening the fill amount of one image from 0 to 1. The public
 * fills differ only in image pair, ease and completion, and they all pass through Fill, which
 * shows the matching background, empties both fills and starts the tween. The variants that return
 * the tween let the caller stop it, while the others leave it to run out.
 */
#include "kitchen/TimerImg.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Tweens.h"

namespace {

void ShowImage(const engine::Handle<engine::gui::Image>& image, bool show) {
    if (engine::gui::Image* shown = image.Get()) shown->Owner().SetActive(show);
}

void SetFill(const engine::Handle<engine::gui::Image>& image, float amount) {
    if (engine::gui::Image* filled = image.Get()) filled->SetFillAmount(amount);
}

}  // namespace

void TimerImg::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("timerBgGreen", &TimerImg::timerBgGreen);
    v.Field("timerBgRed", &TimerImg::timerBgRed);
    v.Field("greenImg", &TimerImg::greenImg);
    v.Field("yellowImg", &TimerImg::yellowImg);
}

void TimerImg::FillTimerImgGreen(float coldTime, std::function<void()> finish) {
    Fill(timerBgGreen, greenImg, engine::Ease::Linear, coldTime, std::move(finish));
}

void TimerImg::FillTimerImgGreenEndReset(float coldTime, std::function<void()> finish) {
    // The completion holds a handle, not `this`, so a ring destroyed in the meantime is skipped
    // while `finish` still runs.
    engine::Handle<TimerImg> self(this);
    Fill(timerBgGreen, greenImg, engine::Ease::Linear, coldTime, [self, finish = std::move(finish)] {
        if (TimerImg* ring = self.Get()) ring->ResetFills();
        if (finish) finish();
    });
}

engine::Tween TimerImg::FillTimerImgYellowCanStop(float coldTime, std::function<void()> finish) {
    return Fill(timerBgRed, yellowImg, engine::Ease::Linear, coldTime, std::move(finish));
}

engine::Tween TimerImg::FillTimerImgGreenCanStop(float coldTime, std::function<void()> finish) {
    return Fill(timerBgGreen, greenImg, engine::kDefaultEase, coldTime, std::move(finish));
}

void TimerImg::FillTimerImgYellow(float coldTime, std::function<void()> finish) {
    Fill(timerBgRed, yellowImg, engine::kDefaultEase, coldTime, std::move(finish));
}

engine::Tween TimerImg::Fill(engine::Handle<engine::gui::Image> background, engine::Handle<engine::gui::Image> fill,
                             engine::Ease ease, float coldTime, std::function<void()> completion) {
    // One of the two backgrounds matches the argument, so the same pair of lines shows it and
    // hides the other.
    ShowImage(timerBgGreen, background == timerBgGreen);
    ShowImage(timerBgRed, background == timerBgRed);
    ResetFills();
    Owner().SetActive(true);
    engine::gui::Image& image = *fill;
    // The fill starts from the 0 that ResetFills has just set. With a linear ease and a coldTime
    // of 8, it stands at 0.25 after 2 seconds.
    engine::Tween tween = engine::Tweens::To([fill] { return fill->FillAmount(); },
                                             [fill](float amount) { fill->SetFillAmount(amount); }, 1, coldTime, &image);
    tween.SetEase(ease);
    if (completion) tween.OnComplete(std::move(completion));
    return tween;
}

void TimerImg::ResetFills() {
    SetFill(greenImg, 0);
    SetFill(yellowImg, 0);
}
