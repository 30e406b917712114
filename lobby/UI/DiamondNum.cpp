/*
 * Keeps a text showing the player's diamonds. Creation, enabling and start write the stored count
 * at once, while a reported change runs the Count routine, which writes a value each frame.
 */
#include "lobby/UI/DiamondNum.h"

#include <algorithm>
#include <string>

#include "client/UI/WatchAdDialog.h"
#include "engine/core/Time.h"
#include "progress/GlobalData.h"

namespace UI {

void DiamondNum::OnCreate() {
    Singleton::OnCreate();
    if (engine::gui::Button* button = SelfBtn.Get())
        button->Clicked().Add(engine::Delegate<void()>(this, &DiamondNum::OnSelfClick));
    ShowCount();
}

void DiamondNum::OnEnabled() {
    // Makes Ins the counter enabled last; the click handler is added in OnCreate alone, so
    // enabling again does not double it.
    Singleton::OnCreate();
    ShowCount();
}

void DiamondNum::ShowCount() {
    if (const GlobalData* data = GlobalData::Ins().Get()) Show(data->DiamondNum());
}

void DiamondNum::Show(int value) {
    if (engine::gui::Text* text = DiamondNumText.Get()) text->SetContent(std::to_string(value));
}

void DiamondNum::SetDiamondNumShow(int oldValue, int endValue) {
    _winCoinsTweenTime = 1;
    if (Owner().ActiveInHierarchy()) StartRoutine(Count(oldValue, endValue));
}

engine::Routine DiamondNum::Count(int oldValue, int endValue) {
    const float seconds = _winCoinsTweenTime;
    for (float t = 0; t <= seconds;) {
        t += engine::Time::DeltaTime();
        // From 100 to 200, a quarter of the way through shows 125.
        const float k = std::clamp(t / seconds, 0.0f, 1.0f);
        Show(static_cast<int>(static_cast<float>(oldValue) + static_cast<float>(endValue - oldValue) * k));
        co_await engine::NextFrame();
    }
    // Floats hold whole numbers exactly only up to 16,777,216, so the last write uses the integer
    // itself.
    Show(endValue);
}

void DiamondNum::OnSelfClick() { WatchAdDialog::Show(); }

}  // namespace UI
