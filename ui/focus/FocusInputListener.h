#pragma once

#include "engine/core/MulticastDelegate.h"
#include "framework/Singleton.h"

namespace ZOdirid::Focus {

// Turns remote-control, gamepad and keyboard keys into navigation events, polled once per frame.
// Arrows act on release and never repeat. Press releases are rate-limited: one is accepted only
// when at least PointerDownDelay seconds of real time have passed since the previous accepted one
// (and since the listener was created); a release inside that window raises OnPointerUpSkipped
// instead, so that whatever a press started still hears that it ended.
class FocusInputListener : public Singleton<FocusInputListener> {
public:
    using Event = engine::MulticastDelegate<void()>;

    // Each starts with one handler that does nothing; handlers are added next to it.
    Event OnLeft{&DoNothing};
    Event OnRight{&DoNothing};
    Event OnUp{&DoNothing};
    Event OnDown{&DoNothing};
    Event OnPointerDown{&DoNothing};
    Event OnPointerUp{&DoNothing};
    Event OnPointerUpSkipped{&DoNothing};
    Event OnBackDown{&DoNothing};
    Event OnBackUp{&DoNothing};
    Event OnMenu{&DoNothing};
    Event OnHome{&DoNothing};

    static constexpr float PointerDownDelay = 0.3f;

    // This frame's keys (a press key's release without the rate limit).
    static bool IsLeftArrow();
    static bool IsRightArrow();
    static bool IsUpArrow();
    static bool IsDownArrow();
    static bool IsPointerDown();
    static bool IsPointerUp();
    static bool IsBackDown();
    static bool IsBackUp();
    static bool IsMenuUp();
    static bool IsHomeUp();

protected:
    void OnUpdate() override;

private:
    static void DoNothing() {}

    float delayTime = 0;  // real seconds since the last accepted press release, capped at the delay
};

}  // namespace ZOdirid::Focus
