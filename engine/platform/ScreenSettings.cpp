#include "engine/platform/ScreenSettings.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/gui/Screen.h"

namespace engine::platform {

const Setting<std::string> kScreenSizeSetting{"screenSize", "540x960"};
const Setting<std::string> kSafeAreaSetting{"safeArea", ""};

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && ptr == end;
}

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

}  // namespace

ScreenSize ScreenSettings::ParseSize(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, 'x');
    ScreenSize size;
    auto fits = [](int side) { return side >= 1 && side <= kLargestSide; };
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
    for (std::size_t i = 0; good && i < 4; ++i) good = ParseNumber(parts[i], values[i]) && std::isfinite(values[i]);
    if (!good || values[2] < 0 || values[3] < 0)
        throw std::invalid_argument("A safe area is x,y,w,h in pixels from the bottom-left, w and h not negative (as "
                                    "0,0,540,900), not \"" + std::string(text) + "\"");
    return {values[0], values[1], values[2], values[3]};
}

void ScreenSettings::Apply() {
    const ScreenSize size = ReadSetting(kScreenSizeSetting, &ParseSize);
    gui::Screen::SetSize(size.width, size.height);
    if (kSafeAreaSetting.Get().empty()) {
        gui::Screen::ResetSafeArea();
    } else {
        gui::Screen::SetSafeArea(ReadSetting(kSafeAreaSetting, &ParseSafeArea));
    }
}

}  // namespace engine::platform
