/*
 * Reads the screen size and safe area from the settings, checks them and hands them to Screen. The
 * parsers know nothing of settings and throw std::invalid_argument; ReadSetting turns that into a
 * SettingsError naming the key. The size is handled first because the safe area is clipped against
 * it.
 */
#include "engine/platform/ScreenSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/Screen.h"

namespace engine::platform {

const Setting<std::string> kScreenSizeSetting{"screenSize", "540x960"};
const Setting<std::string> kSafeAreaSetting{"safeArea", ""};

namespace {

// The whole text must be one number: "540px" stops before the end and fails, as do a leading space
// or plus sign, which from_chars does not skip. A value too large for T fails too.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && ptr == end;
}

// Empty parts are kept, so "1,,2" gives three parts and an empty text gives one. The parts are
// views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

template <class Parse>
auto ReadSetting(const Setting<std::string>& setting, Parse parse) {
    try {
        return parse(setting.Get());
    } catch (const std::invalid_argument& error) {
        throw SettingsError("The setting \"" + setting.Key() + "\": " + error.what());
    }
}

// Gives the shortest text that reads back as the same float, so 540 prints as "540" in messages.
std::string NumberText(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string RectText(const gui::Rect& rect) {
    return NumberText(rect.x) + "," + NumberText(rect.y) + "," + NumberText(rect.width) + "," + NumberText(rect.height);
}

}  // namespace

ScreenSize ScreenSettings::ParseSize(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, 'x');
    ScreenSize size;
    auto fits = [](int side) { return side >= 1 && side <= kLargestSide; };
    // "540x960" splits into two parts and passes; "540x960x2" gives three and "0x960" has a side
    // below 1, so both throw.
    if (parts.size() != 2 || !ParseNumber(parts[0], size.width) || !ParseNumber(parts[1], size.height) ||
        !fits(size.width) || !fits(size.height))
        throw std::invalid_argument("A screen size is WxH with whole numbers from 1 to " + std::to_string(kLargestSide) +
                                    " (as 540x960), not \"" + std::string(text) + "\"");
    return size;
}

gui::Rect ScreenSettings::ParseSafeArea(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    float values[4] = {};
    bool good = parts.size() == 4;
    // from_chars also reads "inf" and "nan". They must stop here, since comparisons with a NaN are
    // false and the range checks below and in Clipped would let it through.
    for (std::size_t i = 0; good && i < 4; ++i) good = ParseNumber(parts[i], values[i]) && std::isfinite(values[i]);
    // A negative x or y is allowed; Clipped trims it.
    if (!good || values[2] < 0 || values[3] < 0)
        throw std::invalid_argument("A safe area is x,y,w,h in pixels from the bottom-left, w and h not negative (as "
                                    "0,0,540,900), not \"" + std::string(text) + "\"");
    return {values[0], values[1], values[2], values[3]};
}

void ScreenSettings::Apply() {
    const ScreenSize size = ReadSetting(kScreenSizeSetting, &ParseSize);
    // A bad size has thrown by now, with Screen untouched; a bad safe area throws after the new
    // size is set.
    gui::Screen::SetSize(size.width, size.height);
    if (kSafeAreaSetting.Get().empty()) {
        gui::Screen::ResetSafeArea();
    } else {
        gui::Screen::SetSafeArea(Clipped(ReadSetting(kSafeAreaSetting, &ParseSafeArea), size));
    }
}

gui::Rect ScreenSettings::Clipped(const gui::Rect& area, ScreenSize size) {
    const float width = static_cast<float>(size.width);
    const float height = static_cast<float>(size.height);
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height);
    // Touching an edge counts as outside: on a 540 wide screen, x = 540 throws, as does x = -20
    // with width 20.
    if (area.x >= width || area.y >= height || area.x + area.width <= 0 || area.y + area.height <= 0)
        throw SettingsError("The setting \"" + kSafeAreaSetting.Key() + "\": the safe area " + RectText(area) +
                            " lies wholly outside the " + screen + " screen");
    // Clipping moves the edges, not just the origin. On a 540x960 screen, -10,0,560,900 has its
    // right edge at 550, so left becomes 0, right 540, and the result is 0,0,540,900.
    const float left = std::max(area.x, 0.0f);
    const float bottom = std::max(area.y, 0.0f);
    const gui::Rect clipped{left, bottom, std::min(area.x + area.width, width) - left,
                            std::min(area.y + area.height, height) - bottom};
    if (clipped.x != area.x || clipped.y != area.y || clipped.width != area.width || clipped.height != area.height)
        Log::Warning("The safe area " + RectText(area) + " reaches outside the " + screen + " screen; it is clipped to " +
                     RectText(clipped));
    return clipped;
}

}  // namespace engine::platform
