/*
 * Holds the screen size and safe area in one static state that a reset returns to the defaults.
 * Changing the size also refreshes the root canvases.
 */
#include "engine/gui/Screen.h"

#include <stdexcept>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/gui/GuiFrame.h"

namespace engine::gui {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool safeAreaSet = false;
    Rect safeArea;
};

ScreenState state;

void ResetScreen() { state = ScreenState{}; }
StaticReset resetScreen{&ResetScreen};

}  // namespace

int Screen::Width() { return state.width; }
int Screen::Height() { return state.height; }

void Screen::SetSize(int width, int height) {
    // Checked before anything is stored, so a refused size leaves the old one in place.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A screen size must be positive, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    state.width = width;
    state.height = height;
    // Runs after both values are stored, so the canvases read the new size.
    GuiFrame::RefreshRootCanvases();
}

Rect Screen::SafeArea() {
    // An area that was set stays as it is when the screen size changes; otherwise the area follows
    // the size.
    if (state.safeAreaSet) return state.safeArea;
    return {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(Rect area) {
    state.safeArea = area;
    state.safeAreaSet = true;
}

void Screen::ResetSafeArea() { state.safeAreaSet = false; }

}  // namespace engine::gui
