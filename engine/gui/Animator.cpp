/*
 * Tracks which named state each layer plays and for how many seconds. Layers hold the state's
 * name, not its clip, so queries look the clip up again and work out the normalized time from the
 * seconds. Nothing ends a state by itself; time keeps adding up until another Play on that layer.
 */
#include "engine/gui/Animator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/AnimationClipField.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {

void Animator::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
    // Replacing a state that a layer is playing gives that layer the new clip at once, with its
    // elapsed seconds kept.
    states_.insert_or_assign(std::move(name), std::move(clip));
}

bool Animator::HasState(std::string_view name) const { return states_.contains(name); }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    auto found = states_.find(state);
    if (found == states_.end()) {
        Log::Warning("The animator of \"" + Name() + "\" has no state \"" + std::string(state) + "\"");
        return;
    }
    float length = found->second ? found->second->Length() : 0;
    // Time is stored in seconds: starting a 2 second clip at 0.5 stores 1. A state without a clip
    // starts at 0.
    layers_[layer] = Playing{found->first, normalizedTime * length};
}

AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    auto playing = layers_.find(layer);
    if (playing == layers_.end()) return {};
    // The lookup cannot fail: Play stores only names found in the map, and states are never
    // removed.
    const std::shared_ptr<AnimationClip>& clip = states_.find(playing->second.state)->second;
    AnimatorStateInfo info;
    info.name = playing->second.state;
    info.length = clip ? clip->Length() : 0;
    info.loop = clip && clip->Loop();
    // A clip of no length is over as soon as it starts.
    info.normalizedTime = info.length > 0 ? playing->second.seconds / info.length : 1;
    return info;
}

std::shared_ptr<AnimationClip> Animator::CurrentClip(int layer) const {
    auto playing = layers_.find(layer);
    return playing == layers_.end() ? nullptr : states_.find(playing->second.state)->second;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    auto playing = layers_.find(layer);
    return playing != layers_.end() && playing->second.state == state;
}

void Animator::OnUpdate() {
    float step = Time::DeltaTime() * speed_;
    for (auto& [layer, playing] : layers_) playing.seconds += step;
}

void Animator::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("speed", &Animator::speed_);
    v.Field("states", &Animator::layoutStates_);
}

void Animator::OnCreate() {
    // Null entries are skipped, and of two clips with the same name the later one wins.
    for (const std::shared_ptr<AnimationClip>& clip : layoutStates_)
        if (clip) AddState(clip->Name(), clip);
}

}  // namespace engine::gui
