#include "engine/gui/ParticleSystem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.playing_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (!s.playing_) return;
        s.playing_ = false;
        s.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.seconds_ = 0;
    });
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable_) Play(false);
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEach(withChildren, [seconds](ParticleSystem& s) {
        if (!s.playing_ && !s.paused_) return;
        s.playing_ = true;
        s.Advance(seconds);
        if (s.playing_) s.Pause(false);
    });
}

void ParticleSystem::OnUpdate() {
    if (playing_) Advance(engine::Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    seconds_ += seconds;
    if (seconds_ < duration_) return;
    if (loop_ && duration_ > 0) {
        seconds_ = std::fmod(seconds_, duration_);
    } else {
        Stop(false);
    }
}

void ParticleSystem::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("duration", &ParticleSystem::duration_);
    v.Field("loop", &ParticleSystem::loop_);
    v.Field("playOnEnable", &ParticleSystem::playOnEnable_);
}

}  // namespace engine::gui
