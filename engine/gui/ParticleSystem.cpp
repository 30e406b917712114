/*
 * Emits particles in bursts and at a steady rate, moves them under gravity and drops them when
 * their lifetime is up. OnUpdate advances a playing system, only moves the remaining particles of
 * a stopped one and leaves a paused one still. Advance does the emitting and keeps the clock, Move
 * ages the particles, and Emit takes directions from a seeded generator. The playback controls go
 * through ForEach, which can take in child systems too.
 */
#include "engine/gui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/layout/ValueFields.h"

ENGINE_ENUM_FIELD(engine::gui::SimulationSpace, "SimulationSpace", {"Local", engine::gui::SimulationSpace::Local},
                  {"World", engine::gui::SimulationSpace::World})

namespace engine::gui {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles_ = std::clamp(count, 0, kMaxParticlesCap);
    // Lowering the limit drops particles from the end of the list, which are the latest emitted.
    if (particles_.size() > static_cast<std::size_t>(maxParticles_)) particles_.resize(static_cast<std::size_t>(maxParticles_));
}

void ParticleSystem::SetSeed(std::uint32_t seed) {
    seed_ = static_cast<std::int32_t>(seed);
    // Zero marks the generator as not started, so the next draw begins the sequence of the new
    // seed.
    random_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.playing_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // A stopped system stays stopped: marked as paused, it would freeze its remaining
        // particles and could be stepped by Simulate.
        if (!s.playing_) return;
        s.playing_ = false;
        s.paused_ = true;
    });
}

// Living particles stay and play out; Clear removes them. The next Play starts at time 0 with a
// burst, but the random sequence carries on.
void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.seconds_ = 0;
        s.emitOwed_ = 0;
        s.burstDue_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable_) Play(false);
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEach(withChildren, [seconds](ParticleSystem& s) {
        if (!s.playing_ && !s.paused_) return;
        s.playing_ = true;
        s.Advance(seconds);
        // Pausing keeps OnUpdate from adding to the simulated time. If Advance has just ended the
        // effect, playing_ is already off and the system stays stopped.
        if (s.playing_) s.Pause(false);
    });
}

void ParticleSystem::OnUpdate() {
    float seconds = useUnscaledTime_ ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (playing_) {
        Advance(seconds);
    } else if (!paused_) {
        Move(seconds);  // a stopped effect's particles play out
    }
}

// Xorshift never leaves zero, so a seed of 0 starts from 1 and gives the same sequence as seed 1.
float ParticleSystem::NextRandom() {
    // xorshift32: cheap, and the same sequence for the same seed on every machine.
    if (random_ == 0) random_ = seed_ != 0 ? static_cast<std::uint32_t>(seed_) : 1;
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to, but not including, 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const bool world = space_ == SimulationSpace::World;
    const Vec3 origin = world ? transform.Position() : Vec3{};
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles_); ++i) {
        // The angle is spread evenly around straight up: a spread of 90 gives -45 to just under 45
        // degrees, and a draw of 0.5 gives exactly up.
        float radians = (NextRandom() - 0.5f) * spread_ * std::numbers::pi_v<float> / 180;
        Vec3 direction{-std::sin(radians), std::cos(radians), 0};
        // Subtracting the transformed origin takes the object's position out and leaves a
        // direction.
        if (world) direction = transform.TransformPoint(direction) - transform.TransformPoint({});
        particles_.push_back({origin, direction * startSpeed_, 0, lifetime_});
    }
}

void ParticleSystem::Advance(float seconds) {
    if (burstDue_) {
        burstDue_ = false;
        Emit(burst_);
    }
    // Moving comes before the steady emission, so particles emitted below start at age 0, while a
    // burst from above already takes part in this step.
    Move(seconds);
    // The fraction is carried over: at rate 10 and steps of 0.25, 2.5 are owed, 2 come out and 0.5
    // stays, so the next step emits 3.
    emitOwed_ += rate_ * seconds;
    const float whole = std::floor(emitOwed_);
    emitOwed_ -= whole;
    // The cap is applied while the number is still a float, because converting one too large for
    // an int is undefined.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(kMaxParticlesCap))));
    seconds_ += seconds;
    if (seconds_ < duration_) return;
    // A duration of 0 ends the effect even when looping, which also keeps a zero divisor out of
    // fmod.
    if (loop_ && duration_ > 0) {
        // With a duration of 2, a clock of 5 wraps to 1; one burst falls due, however many rounds
        // the step passed.
        seconds_ = std::fmod(seconds_, duration_);
        burstDue_ = true;
    } else {
        playing_ = false;
        paused_ = false;
        seconds_ = 0;
        emitOwed_ = 0;
        burstDue_ = true;
    }
}

void ParticleSystem::Move(float seconds) {
    // The negated test also turns away a NaN step.
    if (!(seconds > 0)) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity = p.velocity + gravity_ * seconds;
        p.position = p.position + p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    // A lifetime of 0 gives the end colour instead of dividing by zero.
    float t = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    return {startColor_.r + (endColor_.r - startColor_.r) * t, startColor_.g + (endColor_.g - startColor_.g) * t,
            startColor_.b + (endColor_.b - startColor_.b) * t, startColor_.a + (endColor_.a - startColor_.a) * t};
}

std::string ParticleSystem::FieldFault() const {
    auto field = [](const char* name, const char* rule) { return std::string("the field \"") + name + "\" takes " + rule; };
    if (duration_ < 0) return field("duration", "no negative time");
    if (rate_ < 0) return field("rate", "no negative number");
    if (burst_ < 0) return field("burst", "no negative count");
    if (!(lifetime_ > 0)) return field("lifetime", "a time above 0");
    if (startSpeed_ < 0) return field("startSpeed", "no negative speed");
    if (startSize_ < 0) return field("startSize", "no negative size");
    if (spread_ < 0 || spread_ > 360) return field("spread", "degrees from 0 to 360");
    if (maxParticles_ < 0 || maxParticles_ > kMaxParticlesCap) return field("maxParticles", "a count from 0 to 10000");
    return {};
}

void ParticleSystem::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("duration", &ParticleSystem::duration_);
    v.Field("loop", &ParticleSystem::loop_);
    v.Field("playOnEnable", &ParticleSystem::playOnEnable_);
    v.Field("rate", &ParticleSystem::rate_);
    v.Field("burst", &ParticleSystem::burst_);
    v.Field("lifetime", &ParticleSystem::lifetime_);
    v.Field("startSpeed", &ParticleSystem::startSpeed_);
    v.Field("startSize", &ParticleSystem::startSize_);
    v.Field("startColor", &ParticleSystem::startColor_);
    v.Field("endColor", &ParticleSystem::endColor_);
    v.Field("gravity", &ParticleSystem::gravity_);
    v.Field("spread", &ParticleSystem::spread_);
    v.Field("simulationSpace", &ParticleSystem::space_);
    v.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime_);
    v.Field("maxParticles", &ParticleSystem::maxParticles_);
    v.Field("seed", &ParticleSystem::seed_);
}

}  // namespace engine::gui
