#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/AnimationClip.h"

namespace engine::gui {

// Plays one of its clips by name, in scaled time: a clip that does not loop stops at its end.
// Nothing is drawn yet: the component keeps the state that the game queries.
class ClipAnimation : public Behaviour {
public:
    // The fields a layout file can set: "clips", each {"name": "Correct", "length": 0.5, "loop": false}.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Replaces a clip of the same name.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> Clip(std::string_view name) const;
    // Starts the clip from its beginning; false (and nothing changes) when there is none of that name.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->Name() == name; }
    // Seconds into the playing clip.
    float Time() const { return seconds_; }

protected:
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::shared_ptr<AnimationClip> playing_;
    float seconds_ = 0;
};

}  // namespace engine::gui
