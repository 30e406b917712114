/*
 * Runs registered drawers once per frame and records the labels and buttons they ask for. Add
 * stores a drawer with its owner and hooks Pass into the render phase; Pass gathers the frame's
 * clicks before running the drawers, so Button can answer at once. All of it shares one static
 * state.
 */
#include "engine/gui/ImmediateGui.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Screen.h"

namespace engine::gui {
namespace {

struct Entry {
    Handle<Component> owner;
    ImmediateGui::Drawer drawer;
};

struct Click {
    Vec2 press;
    Vec2 release;
};

struct GuiState {
    bool hooked = false;
    std::vector<Entry> entries;
    std::vector<GuiElement> drawn;
    // Kept between frames, so a click may start in one frame and end in a later one.
    std::optional<Vec2> press;  // where the pointer went down, while it is held
    std::vector<Click> clicks;  // of this frame
};
GuiState state;

// Also clears hooked, so the next Add registers the pass again.
void ResetGui() { state = GuiState{}; }
StaticReset resetGui{&ResetGui};

void CollectClicks() {
    state.clicks.clear();
    for (const PointerEvent& event : Input::PointerEvents()) {
        const Vec2 at = ImmediateGui::ToGuiPoint(event.position);
        if (event.kind == PointerEvent::Kind::Down) state.press = at;
        // A release without a remembered press makes no click.
        if (event.kind == PointerEvent::Kind::Up && state.press) {
            state.clicks.push_back({*state.press, at});
            state.press.reset();
        }
    }
}

}  // namespace

void ImmediateGui::Add(Component& owner, Drawer drawer) {
    // Hooking once keeps the drawers from running several times a frame.
    if (!state.hooked) {
        state.hooked = true;
        Engine::Current().AddFrameHook(FramePhase::Render, &ImmediateGui::Pass);
    }
    state.entries.push_back({Handle<Component>(&owner), std::move(drawer)});
}

void ImmediateGui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    state.drawn.push_back({GuiElement::Kind::Label, rect, std::string(text), style});
}

bool ImmediateGui::Button(Rect rect, std::string_view text) {
    state.drawn.push_back({GuiElement::Kind::Button, rect, std::string(text), GuiStyle{}});
    // Clicks are not used up, so overlapping buttons can both report the same one.
    for (const Click& click : state.clicks)
        if (rect.Contains(click.press) && rect.Contains(click.release)) return true;
    return false;
}

const std::vector<GuiElement>& ImmediateGui::Drawn() { return state.drawn; }

Vec2 ImmediateGui::ToGuiPoint(Vec2 screen) { return {screen.x, static_cast<float>(Screen::Height()) - screen.y}; }

void ImmediateGui::Pass() {
    std::erase_if(state.entries, [](const Entry& e) { return !e.owner; });
    CollectClicks();
    state.drawn.clear();
    // A drawer may call Add, which can reallocate the list; iterating over a copy is unaffected,
    // and the new drawer first runs in the next pass.
    const std::vector<Entry> entries = state.entries;
    for (const Entry& entry : entries) {
        Component* owner = entry.owner.Get();
        // Checked again because an earlier drawer may have destroyed this owner.
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        try {
            entry.drawer();
        } catch (const std::exception& error) {
            Log::Error("Error in the GUI pass of \"" + owner->Name() + "\": " + error.what());
        }
    }
}

}  // namespace engine::gui
