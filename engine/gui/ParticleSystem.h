#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"

namespace engine::gui {

// An emitter of particles, played for its duration (or looping), in scaled time. Enabling one that
// plays on enable starts it. Nothing is drawn yet: it keeps the state that the game queries.
class ParticleSystem : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    // Starts (or resumes) playing; with children, the particle systems below too.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops and goes back to the start.
    void Stop(bool withChildren = true);
    // Moves a playing or paused effect on by the given seconds without restarting it, and leaves it
    // paused so that only further calls move it (an effect that runs in real time). A stopped one
    // stays stopped.
    void Simulate(float seconds, bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    float Time() const { return seconds_; }

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Advance(float seconds);
    template <class F>
    void ForEach(bool withChildren, F&& apply);

    float duration_ = 5;
    bool loop_ = true;
    bool playOnEnable_ = true;
    bool playing_ = false;
    bool paused_ = false;
    float seconds_ = 0;
};

}  // namespace engine::gui
