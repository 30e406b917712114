#pragma once

#include <string>

#include "app/GameComponents.h"
#include "engine/core/SceneObject.h"
#include "lobby/UI/CommonTip.h"
#include "ui/ModTip.h"

namespace testing_support {

// The tip stack the boot scene has, so toasts can be shown.
inline UI::ModTip& MakeTipStack() {
    fourkitchens::RegisterGameComponents();
    return *engine::SceneObject::Create("ModTip")->AddComponent<UI::ModTip>();
}

// The text of the toast on screen, or "" while none shows.
inline std::string ShownToast() {
    const UI::CommonTip* tip = UI::CommonTip::Ins().Get();
    if (!tip || !tip->Owner().ActiveInHierarchy() || !tip->Content) return "";
    return tip->Content->Content();
}

}  // namespace testing_support
