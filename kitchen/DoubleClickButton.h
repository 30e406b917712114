#pragma once

#include "engine/core/MulticastDelegate.h"
#include "engine/gui/Button.h"
#include "engine/core/TypeNames.h"

// A station's touch area: a button that also tells a double click and a long press from a tap. A
// press held longer than m_longPressTime seconds of scaled game time raises OnLongPress once, and
// its release then raises no tap; every release raises OnLongPressOver. Unlike a plain button, a
// click is raised whatever the interactable flag says. The release that ends a long press arrives
// before its click, so that click still counts as a tap: stations acting on a long press ignore it.
class DoubleClickButton : public engine::gui::Button {
public:
    using ButtonClickedEvent = engine::MulticastDelegate<void()>;

    static constexpr float m_longPressTime = 1.0f;

    // The events can be listened to or replaced as a whole.
    ButtonClickedEvent& OnLongPress() { return m_onLongPress; }
    ButtonClickedEvent& OnDoubleClick() { return m_onDoubleClick; }
    ButtonClickedEvent& OnLongPressOver() { return m_onLongPressOver; }

    void OnPointerDown(engine::gui::PointerEventData& pointer) override;
    void OnPointerUp(engine::gui::PointerEventData& pointer) override;
    void OnPointerExit(engine::gui::PointerEventData& pointer) override;
    // Click count 1 raises onClick, 2 OnDoubleClick, any other count nothing; nothing after a long press.
    void OnPointerClick(engine::gui::PointerEventData& pointer) override;

protected:
    void OnUpdate() override;

private:
    void EndPress();

    // Game time of the last pointer down.
    double m_curPointDownTime = 0;
    // A press is under way and has not become a long press yet.
    bool m_isStartPress = false;
    // The current press has become a long press.
    bool m_longPressTrigger = false;
    ButtonClickedEvent m_onLongPress;
    ButtonClickedEvent m_onDoubleClick;
    ButtonClickedEvent m_onLongPressOver;
};

FK_TYPE_NAME(DoubleClickButton, "DoubleClickButton")
