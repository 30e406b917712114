#pragma once

#include "engine/core/Settings.h"
#include "engine/render/FrameBuffer.h"

namespace engine::render {

// Whether the debug overlay is drawn.
extern const Setting<bool> kDebugOverlaySetting;

// Draws what the last immediate-mode GUI pass drew (gui::ImmediateGui: frame-rate read-outs, test
// buttons) over a finished frame, while the setting "debugOverlay" is on: a button as a dark box
// with a light edge and its text centred, a label as text from its rectangle's top-left.
class DebugOverlay {
public:
    static void Paint(FrameBuffer& frame);
};

}  // namespace engine::render
