/*
 * Keeps one frame buffer of the screen's size and redraws it in the engine's render phase. Enable
 * hooks Draw in, Draw paints the scene and then the debug overlay over it, and Last hands out the
 * result. They share one static state, which a StaticReset returns to its start.
 */
#include "engine/render/ScreenFrame.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Screen.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiShaders.h"

namespace engine::render {

namespace {

struct ScreenState {
    bool enabled = false;
    std::optional<FrameBuffer> frame;
};
ScreenState state;

void ResetScreen() { state = ScreenState{}; }
StaticReset resetScreen{&ResetScreen};

constexpr gui::Color32 kBackground{0, 0, 0, 255};

}  // namespace

void ScreenFrame::Enable() {
    // A second hook would draw every frame twice.
    if (state.enabled) return;
    state.enabled = true;
    UiShaders::Register();
    Engine::Current().AddFrameHook(FramePhase::Render, &ScreenFrame::Draw);
}

void ScreenFrame::Draw() {
    int width = gui::Screen::Width();
    int height = gui::Screen::Height();
    // The buffer is rebuilt only when the screen's size changed; otherwise its pixels are cleared
    // and reused.
    if (!state.frame || state.frame->Width() != width || state.frame->Height() != height) {
        state.frame.emplace(width, height, kBackground);
    } else {
        state.frame->Clear(kBackground);
    }
    SceneRenderer::Render(*state.frame);
    DebugOverlay::Paint(*state.frame);
}

const FrameBuffer& ScreenFrame::Last() {
    if (!state.frame) Draw();
    return *state.frame;
}

}  // namespace engine::render
