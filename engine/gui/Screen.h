#pragma once

#include "engine/gui/Rect.h"

namespace engine::gui {

// The size of the screen the game draws on, in pixels, and the device's safe area (the part not
// covered by notches and rounded corners; origin at the bottom-left). The platform layer sets them
// from the window; tests set them directly. A fresh engine starts at 540 x 960 with the whole
// screen safe.
class Screen {
public:
    static int Width();
    static int Height();
    // Throws std::invalid_argument unless both are positive. Root canvases follow at once.
    static void SetSize(int width, int height);

    // The whole screen unless a safe area was set. Its width may be NaN while the device has not
    // reported one yet.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Back to "the whole screen, whatever its size".
    static void ResetSafeArea();

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
};

}  // namespace engine::gui
