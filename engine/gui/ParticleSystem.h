#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"
#include "engine/gui/Color.h"

namespace engine::gui {

// Where particles live once emitted: moving with their system's object, or left where they were.
enum class SimulationSpace { Local, World };

// One live particle, in the system's simulation space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
};

// An emitter of particles, played for its duration (or looping), in scaled time unless told to use
// real time. While it plays it emits rate particles a second, and a burst at the start of each
// cycle, from its object's position along its local +y axis, spread over an angle; each lives its
// lifetime, moving at its start speed, pulled by gravity, its colour going from the start colour to
// the end colour. No more than the maximum are alive at once. Enabling one that plays on enable
// starts it. Stopping ends the emission and rewinds; live particles play out unless cleared.
// The ParticleRenderer on its object draws the particles through each camera.
class ParticleSystem : public Behaviour {
public:
    // The most particles one system may keep alive.
    static constexpr int kMaxParticlesCap = 10000;

    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
    // A layout file's values must be numbers the system can run with.
    std::string FieldFault() const;

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    float Rate() const { return rate_; }
    void SetRate(float perSecond) { rate_ = perSecond; }
    int Burst() const { return burst_; }
    void SetBurst(int count) { burst_ = count; }
    float Lifetime() const { return lifetime_; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    float StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    // Units per second squared, in the simulation space.
    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity) { gravity_ = gravity; }
    // The whole angle, in degrees, the directions spread over around +y.
    float Spread() const { return spread_; }
    void SetSpread(float degrees) { spread_ = degrees; }
    SimulationSpace Space() const { return space_; }
    void SetSpace(SimulationSpace space) { space_ = space; }
    bool UseUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count);
    // The seed of the directions' random numbers: the same seed gives the same effect.
    void SetSeed(std::uint32_t seed);

    // Starts (or resumes) playing; with children, the particle systems below too.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting and goes back to the start; live particles play out.
    void Stop(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits particles now (within the maximum).
    void Emit(int count);
    // Moves a playing or paused effect on by the given seconds without restarting it, and leaves it
    // paused so that only further calls move it (an effect that runs in real time). A stopped one
    // stays stopped.
    void Simulate(float seconds, bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    float Time() const { return seconds_; }

    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    Color ColorOf(const Particle& particle) const;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Advance(float seconds);
    void Move(float seconds);
    float NextRandom();
    template <class F>
    void ForEach(bool withChildren, F&& apply);

    float duration_ = 5;
    bool loop_ = true;
    bool playOnEnable_ = true;
    float rate_ = 10;
    int burst_ = 0;
    float lifetime_ = 1;
    float startSpeed_ = 100;
    float startSize_ = 10;
    Color startColor_ = Color::White();
    Color endColor_{1, 1, 1, 0};
    Vec3 gravity_;
    float spread_ = 30;
    SimulationSpace space_ = SimulationSpace::Local;
    bool useUnscaledTime_ = false;
    int maxParticles_ = 1000;
    std::int32_t seed_ = 1;

    bool playing_ = false;
    bool paused_ = false;
    bool burstDue_ = true;
    float seconds_ = 0;
    float emitOwed_ = 0;
    std::uint32_t random_ = 0;  // 0: not yet seeded
    std::vector<Particle> particles_;
};

}  // namespace engine::gui
