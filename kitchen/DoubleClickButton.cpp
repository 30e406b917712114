/*
 * Tells taps, double clicks and long presses apart with two flags and the time of the last pointer
 * down. The pointer events set and clear the flags, and OnUpdate watches the clock.
 */
#include "kitchen/DoubleClickButton.h"

#include "engine/core/Time.h"
#include "engine/gui/PointerEventData.h"

void DoubleClickButton::OnPointerDown(engine::gui::PointerEventData& pointer) {
    Button::OnPointerDown(pointer);
    m_curPointDownTime = engine::Time::TimeSinceStart();
    m_isStartPress = true;
    m_longPressTrigger = false;
}

void DoubleClickButton::OnPointerUp(engine::gui::PointerEventData& pointer) {
    Button::OnPointerUp(pointer);
    EndPress();
    m_onLongPressOver.Invoke();
}

void DoubleClickButton::OnPointerExit(engine::gui::PointerEventData& pointer) {
    Button::OnPointerExit(pointer);
    // Sliding off the button cancels a pending long press without raising OnLongPressOver.
    EndPress();
}

void DoubleClickButton::OnPointerClick(engine::gui::PointerEventData& pointer) {
    if (m_longPressTrigger) return;
    if (pointer.clickCount == 1) {
        Clicked().Invoke();
    } else if (pointer.clickCount == 2) {
        m_onDoubleClick.Invoke();
    }
}

void DoubleClickButton::OnUpdate() {
    if (!m_isStartPress || m_longPressTrigger) return;
    // Strictly later: a press at 10.0 becomes long in the first update after 11.0.
    if (engine::Time::TimeSinceStart() <= m_curPointDownTime + m_longPressTime) return;
    m_isStartPress = false;
    m_longPressTrigger = true;
    m_onLongPress.Invoke();
}

void DoubleClickButton::EndPress() {
    m_isStartPress = false;
    m_longPressTrigger = false;
}
