/*
 * Turns presses into clicks through one Repeat routine and a few flags. OnPointerDown starts the
 * routine without clicking; OnDown makes the click for both the routine and the release, and
 * isDown tells the release whether a repeat has already clicked.
 */
#include "ui/focus/FocusItemPress.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/SendPointerClick.h"

namespace ZOdirid::Focus {

void FocusItemPress::OnPointerDown() {
    if (!IsShowEffect || !FocusManager::Ins().ClickEnable()) return;
    isInvoking = false;
    isLoseFocus = false;
    StopRepeat();
    repeat_ = StartRoutine(Repeat());
    isInvoking = true;
}

void FocusItemPress::OnPointerUp() {
    if (!IsShowEffect || !FocusManager::Ins().ClickEnable()) return;
    if (isInvoking) {
        StopRepeat();
        if (!isDown) OnDown();
    } else {
        OnDown();
    }
    isDown = false;
}

void FocusItemPress::OnPointerUpSkipped() {
    // Unlike OnPointerUp, this checks neither IsShowEffect nor ClickEnable, so a dropped release
    // ends the repeat even while clicks are off.
    StopRepeat();
    isDown = false;
    isInvoking = false;
}

void FocusItemPress::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (!FocusManager::Ins().ClickEnable()) return;
    StopRepeat();
    isDown = false;
    isInvoking = false;
    isLoseFocus = true;
}

void FocusItemPress::OnDown() {
    if (isLoseFocus) return;
    isInvoking = true;
    SendPointerClick(Owner());
    isDown = true;
    FocusManager::Ins().SetCanUpdate(true);
    HoldFirst();
}

engine::Routine FocusItemPress::Repeat() {
    // Deadlines are kept from the first press on, so frame lengths do not make the repeats drift.
    nextRepeat_ = engine::Time::TimeSinceStart() + needWaitforSec;
    for (;;) {
        co_await engine::WaitFor([this] { return engine::Time::TimeSinceStart() >= nextRepeat_; });
        OnDown();
        // With the defaults, a press at 10.0 s clicks at about 10.3, 10.367 and 10.433; a perSec
        // of 0 or less stops after the first.
        if (perSec <= 0) co_return;
        nextRepeat_ += 1.0 / perSec;
    }
}

void FocusItemPress::StopRepeat() {
    if (repeat_.IsRunning()) StopRoutine(repeat_);
}

}  // namespace ZOdirid::Focus
