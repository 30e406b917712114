#pragma once

#include <string>
#include <string_view>

#include "engine/core/Settings.h"
#include "engine/gui/Rect.h"

namespace engine::platform {

// The screen's size in pixels as "WxH": the window's size, or the frame's when headless.
extern const Setting<std::string> kScreenSizeSetting;
// The device's safe area as "x,y,w,h" in pixels from the screen's bottom-left corner, so layouts
// for notches and rounded corners can be tried; empty means the whole screen.
extern const Setting<std::string> kSafeAreaSetting;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Reads and applies the screen settings.
class ScreenSettings {
public:
    // Larger screens would need frames of gigabytes.
    static constexpr int kLargestSide = 16384;

    // "WxH" with whole numbers from 1 to kLargestSide; anything else throws std::invalid_argument.
    static ScreenSize ParseSize(std::string_view text);
    // "x,y,w,h" with four numbers, w and h not negative; anything else throws std::invalid_argument.
    static gui::Rect ParseSafeArea(std::string_view text);
    // The safe area within the screen: clipped, with a warning, where it reaches outside; one wholly
    // outside throws SettingsError naming the setting.
    static gui::Rect Clipped(const gui::Rect& area, ScreenSize size);
    // Sets the running engine's screen size and safe area from its settings. Throws SettingsError
    // naming the setting for a value that cannot be read.
    static void Apply();
};

}  // namespace engine::platform
