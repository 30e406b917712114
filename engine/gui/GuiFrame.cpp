/*
 * Keeps shared lists of canvases, enabled graphics and graphics waiting for a mesh rebuild, and
 * works through them from two engine frame hooks. The lists hold handles rather than owning
 * anything, so each walk skips entries whose object is gone. The events hook refreshes canvases
 * before input is delivered, so hits are tested against current placements.
 */
#include "engine/gui/GuiFrame.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Graphic.h"

namespace engine::gui {
namespace {

struct FrameState {
    bool hooked = false;
    std::vector<Handle<Canvas>> canvases;
    std::vector<Handle<Graphic>> graphics;  // each graphic knows its slot
    std::vector<Handle<Graphic>> rebuilds;
};
FrameState state;

// Clears the hooked flag along with the lists, so the next use installs the hooks into the engine
// that is current then.
void ResetFrame() { state = FrameState{}; }
StaticReset resetFrame{&ResetFrame};

}  // namespace

void GuiFrame::EnsureHooks() {
    if (state.hooked) return;
    state.hooked = true;
    Engine& engine = Engine::Current();
    engine.AddFrameHook(FramePhase::Events, &GuiFrame::OnEvents);
    engine.AddFrameHook(FramePhase::Render, &GuiFrame::OnRender);
}

void GuiFrame::Track(Canvas& canvas) {
    EnsureHooks();
    state.canvases.emplace_back(&canvas);
}

// Also sweeps out handles whose canvas no longer exists.
void GuiFrame::Untrack(Canvas& canvas) {
    std::erase_if(state.canvases, [&canvas](const Handle<Canvas>& c) { return c.Get() == &canvas || !c; });
}

std::vector<Canvas*> GuiFrame::Canvases() {
    std::vector<Canvas*> live;
    live.reserve(state.canvases.size());
    for (const Handle<Canvas>& canvas : state.canvases)
        if (Canvas* c = canvas.Get()) live.push_back(c);
    return live;
}

void GuiFrame::TrackGraphic(Graphic& graphic) {
    graphic.registrySlot_ = state.graphics.size();
    state.graphics.emplace_back(&graphic);
}

// Removes in constant time by moving the last entry into the gap: taking slot 1 of 4 puts the
// graphic from slot 3 there and updates its stored slot. The check makes the call harmless for a
// graphic that is not in the list.
void GuiFrame::UntrackGraphic(Graphic& graphic) {
    std::size_t slot = graphic.registrySlot_;
    if (slot >= state.graphics.size() || state.graphics[slot].Get() != &graphic) return;
    state.graphics[slot] = state.graphics.back();
    state.graphics.pop_back();
    if (slot < state.graphics.size())
        if (Graphic* moved = state.graphics[slot].Get()) moved->registrySlot_ = slot;
}

std::vector<Graphic*> GuiFrame::EnabledGraphics() {
    std::vector<Graphic*> graphics;
    graphics.reserve(state.graphics.size());
    for (const Handle<Graphic>& graphic : state.graphics)
        if (Graphic* g = graphic.Get()) graphics.push_back(g);
    return graphics;
}

void GuiFrame::RefreshRootCanvases() {
    // Walks a copy, so a refresh that adds or removes canvases cannot invalidate the loop.
    std::vector<Handle<Canvas>> canvases = state.canvases;
    for (const Handle<Canvas>& canvas : canvases)
        if (Canvas* c = canvas.Get()) c->Refresh();
}

void GuiFrame::QueueRebuild(Graphic& graphic) {
    EnsureHooks();
    state.rebuilds.emplace_back(&graphic);
}

void GuiFrame::OnEvents() {
    RefreshRootCanvases();
    if (EventSystem* events = EventSystem::Current()) events->Process();
}

void GuiFrame::OnRender() {
    std::vector<Handle<Graphic>> rebuilds;
    // Takes the queue away first, so graphics queued during a rebuild wait for the next render
    // phase instead of changing the list being walked.
    rebuilds.swap(state.rebuilds);
    for (const Handle<Graphic>& handle : rebuilds) {
        Graphic* graphic = handle.Get();
        if (!graphic) continue;
        // Cleared even when the rebuild is skipped or fails, so a later change can queue the
        // graphic again.
        graphic->queued_ = false;
        // The mesh may already have been rebuilt through Mesh() since it was queued.
        if (!graphic->IsMeshDirty() || !graphic->IsActiveAndEnabled()) continue;
        // Caught for each graphic, so one failing mesh does not keep the others from being
        // rebuilt.
        try {
            graphic->RebuildMesh();
        } catch (const std::exception& error) {
            Log::Error("Error while building the mesh of \"" + graphic->Name() + "\": " + error.what());
        }
    }
}

}  // namespace engine::gui
