#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "ui/focus/FocusItem.h"

namespace ZOdirid::Focus {

// A focus element that repeats its click while the press key is held: a short press clicks once,
// on release; a held press clicks after needWaitforSec seconds and then perSec times a second (in
// scaled time), and its release adds no click. Any release of the press key ends the repeat, also
// one the key listener drops.
class FocusItemPress : public FocusItem {
public:
    float needWaitforSec = 0.3f;
    std::int32_t perSec = 15;

    void OnLostFocuse() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerUpSkipped() override;

private:
    // The repeating step.
    void OnDown();
    engine::Routine Repeat();
    void StopRepeat();

    bool isDown = false;      // a repeat has clicked during this press
    bool isInvoking = false;  // the repeat is scheduled
    bool isLoseFocus = false;
    engine::RoutineHandle repeat_;
    double nextRepeat_ = 0;  // scaled seconds since start
};

}  // namespace ZOdirid::Focus
