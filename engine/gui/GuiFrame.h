#pragma once

#include <vector>

namespace engine::gui {

class Canvas;
class Graphic;

// The toolkit's part of the engine's frame, hooked in on first use in each engine: at the events
// phase root canvases follow the screen and their cameras, then the current event system delivers
// pointer and key events; at the render phase graphics that changed rebuild their meshes.
class GuiFrame {
public:
    // Every created canvas, enabled or not, from its creation to its destruction.
    static void Track(Canvas& canvas);
    static void Untrack(Canvas& canvas);
    static std::vector<Canvas*> Canvases();
    // Every active and enabled graphic, in no particular order.
    static void TrackGraphic(Graphic& graphic);
    static void UntrackGraphic(Graphic& graphic);
    static std::vector<Graphic*> EnabledGraphics();
    static void RefreshRootCanvases();
    static void QueueRebuild(Graphic& graphic);
    // Installs the frame hooks into the running engine unless already there.
    static void EnsureHooks();

private:
    static void OnEvents();
    static void OnRender();
};

}  // namespace engine::gui
