/*
 * Keeps the frame clock of the current engine. BeginFrame works out the values once per frame, and
 * the static getters read them from Engine::Current().
 */
#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

float Time::DeltaTime() { return Engine::Current().time_.delta_; }
float Time::UnscaledDeltaTime() { return Engine::Current().time_.unscaledDelta_; }
float Time::TimeScale() { return Engine::Current().time_.timeScale_; }
double Time::TimeSinceStart() { return Engine::Current().time_.sinceStart_; }
double Time::UnscaledTimeSinceStart() { return Engine::Current().time_.unscaledSinceStart_; }
std::int64_t Time::FrameCount() { return Engine::Current().time_.frameCount_; }

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw std::invalid_argument("The time scale must be a finite number of at least 0");
    // delta_ is left as it is, so the running frame keeps its length, though TimeScale returns the
    // new value at once.
    Engine::Current().time_.timeScale_ = scale;
}

// With 0.02 seconds at scale 0.5, delta_ becomes 0.01 and the two totals grow by 0.01 and 0.02. At
// scale 0 the scaled time stands still while frames and unscaled time go on.
void Time::BeginFrame(double unscaledSeconds) {
    ++frameCount_;
    unscaledDelta_ = static_cast<float>(unscaledSeconds);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledSinceStart_ += unscaledSeconds;
    sinceStart_ += unscaledSeconds * timeScale_;
}

}  // namespace engine
