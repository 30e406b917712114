/*
 * Drives two global shader colours from one Wind setting. The start sets both to the full wind,
 * and each update then overwrites them with the wind scaled by a sine of unscaled time, so the
 * direction reverses every half swing.
 */
#include "ui/scripts/AtsMobileVegatation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/gui/Shader.h"

namespace Game {

void AtsMobileVegatation::OnStart() {
    const engine::gui::Color wind{Wind.x, Wind.y, Wind.z, Wind.w};
    engine::gui::Shader::SetGlobalColor("_Wind", wind);
    engine::gui::Shader::SetGlobalColor("_GrassWind", wind);
}

void AtsMobileVegatation::OnUpdate() {
    const double t = engine::Time::UnscaledTimeSinceStart();
    engine::gui::Shader::SetGlobalColor("_Wind", Swing(t, WindFrequency));
    engine::gui::Shader::SetGlobalColor("_GrassWind", Swing(t, GrassWindFrequency));
}

engine::gui::Color AtsMobileVegatation::Swing(double seconds, float frequency) const {
    // The frequency is in radians per second: 0.75 gives a full swing in about 8.4 s, 1.5 in about
    // 4.2 s.
    const auto k = static_cast<float>(std::sin(seconds * frequency));
    return {Wind.x * k, Wind.y * k, Wind.z * k, Wind.w};
}

}  // namespace Game
