/*
 * Advances the effect each frame by the unscaled time since the last one.
 */
#include "framework/ParticalSystemIgnoreTimeScale.h"

#include "engine/core/Time.h"

void ParticalSystemIgnoreTimeScale::OnCreate() { particle = GetComponent<engine::gui::ParticleSystem>(); }

void ParticalSystemIgnoreTimeScale::OnStart() { lastTime = engine::Time::UnscaledTimeSinceStart(); }

void ParticalSystemIgnoreTimeScale::OnUpdate() {
    double now = engine::Time::UnscaledTimeSinceStart();
    // Subtracting as doubles before narrowing keeps small steps accurate late in a long run.
    particle->Simulate(static_cast<float>(now - lastTime), true);
    lastTime = now;
}
