#pragma once

#include <functional>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Image.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/core/TypeNames.h"

// A station's timer ring: a green background (cooking, filling) or a red one (burning) under a
// green or yellow fill that rises from empty to full in scaled game time. Each fill shows the ring,
// empties both fills first and runs `finish` when it completes. A fill started while another runs
// does not stop it: both write their fill until they complete.
class TimerImg : public engine::Behaviour {
public:
    engine::Handle<engine::gui::Image> timerBgGreen;
    engine::Handle<engine::gui::Image> timerBgRed;
    engine::Handle<engine::gui::Image> greenImg;
    engine::Handle<engine::gui::Image> yellowImg;

    // The fields a layout file sets: the four images.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Green, linear.
    void FillTimerImgGreen(float coldTime, std::function<void()> finish = {});
    // Green, linear; at completion both fills go back to empty before `finish`.
    void FillTimerImgGreenEndReset(float coldTime, std::function<void()> finish = {});
    // Red and yellow, linear. Killing the returned tween (without completing) runs no `finish`.
    engine::Tween FillTimerImgYellowCanStop(float coldTime, std::function<void()> finish = {});
    // Green, at the tween library's default ease.
    engine::Tween FillTimerImgGreenCanStop(float coldTime, std::function<void()> finish = {});
    // Red and yellow, at the tween library's default ease.
    void FillTimerImgYellow(float coldTime, std::function<void()> finish = {});

private:
    engine::Tween Fill(engine::Handle<engine::gui::Image> background, engine::Handle<engine::gui::Image> fill,
                       engine::Ease ease, float coldTime, std::function<void()> completion);
    void ResetFills();
};

FK_TYPE_NAME(TimerImg, "TimerImg")
