#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/ParticleSystem.h"

// Plays the particle effect of its object (children included) in real time, so it runs on while
// the time scale is 0, as under paused dialogs.
class ParticalSystemIgnoreTimeScale : public engine::Behaviour {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    double lastTime = 0;
    engine::Handle<engine::gui::ParticleSystem> particle;
};
