/*
 * Counts frames over a stretch of real time and draws the resulting rate as a label. OnCreate
 * registers the drawing callback, OnStart begins the first measurement and OnUpdate refreshes fps
 * once the interval has passed. OnGUI only reads that last value, so the number holds still
 * between measurements.
 */
#include "ui/utility/ShowFPS.h"

#include <charconv>
#include <string>

#include "engine/core/Time.h"
#include "engine/gui/Screen.h"

namespace OrloUtility {
namespace {

float RealTime() { return static_cast<float>(engine::Time::UnscaledTimeSinceStart()); }

// The rate with two decimals, whatever the locale.
std::string TwoDecimals(float value) {
    char buffer[64];
    // 64 characters hold any finite float in this form: at most a sign, 39 digits, the point and
    // two decimals.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace

void ShowFPS::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("fontSize", &ShowFPS::fontSize);
    v.Field("updateInterval", &ShowFPS::updateInterval);
}

void ShowFPS::OnCreate() {
    engine::gui::ImmediateGui::Add(*this, [this] { OnGUI(); });
}

void ShowFPS::OnStart() {
    style = engine::gui::GuiStyle{};
    lastInterval = RealTime();
    frames = 0;
}

void ShowFPS::OnUpdate() {
    ++frames;
    const float now = RealTime();
    if (now > lastInterval + updateInterval) {
        // Divides by the time that really passed, not by updateInterval: 6 frames in 0.12 seconds
        // give 50.
        fps = static_cast<float>(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
}

void ShowFPS::OnGUI() {
    if (!IsStarted()) return;  // the style is made before the first frame
    const float screenHeight = static_cast<float>(engine::gui::Screen::Height());
    // At a height of 1280 the scale is 2, so a fontSize of 16 is drawn at 32.
    const float scale = screenHeight / 640;
    style.fontSize = static_cast<int>(scale * static_cast<float>(fontSize));
    style.textColor = fps < 30 ? engine::gui::Color{1, 0, 0, 1} : engine::gui::Color{0, 1, 0, 1};
    engine::gui::ImmediateGui::Label({scale * 100, screenHeight - 100, scale * 100, scale * 20}, "fps " + TwoDecimals(fps),
                                     style);
}

}  // namespace OrloUtility
