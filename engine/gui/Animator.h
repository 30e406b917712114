#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/AnimationClip.h"

namespace engine::gui {

// What an animator layer is playing.
struct AnimatorStateInfo {
    std::string name;
    // Cycles played: the whole part counts completed cycles (it keeps growing past 1, looping or
    // not), the fraction is the place in the current one.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
};

// Plays named states, each showing a clip, on numbered layers, in scaled time times its speed.
// Nothing is drawn yet: the animator keeps the state that the game queries.
class Animator : public Behaviour {
public:
    // The fields a layout file can set: "speed" and "states", a list of clips whose names name the
    // states ({"name": "Walk", "length": 1, "loop": true}).
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Adds (or replaces) a state of the given name.
    void AddState(std::string name, std::shared_ptr<AnimationClip> clip);
    bool HasState(std::string_view name) const;
    // Starts the state on the layer at a normalized time; an unknown state logs a warning and
    // changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // An empty info (no name) for a layer that plays nothing.
    AnimatorStateInfo CurrentStateInfo(int layer = 0) const;
    std::shared_ptr<AnimationClip> CurrentClip(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    // Adds the states of the layout file.
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Playing {
        std::string state;
        float seconds = 0;
    };

    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> states_;
    std::map<int, Playing> layers_;
    std::vector<std::shared_ptr<AnimationClip>> layoutStates_;
    float speed_ = 1;
};

}  // namespace engine::gui
