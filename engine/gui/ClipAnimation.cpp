/*
 * Keeps the clips a component can play and a clock for the one playing, which OnUpdate advances
 * until the clip ends or Stop clears it.
 */
#include "engine/gui/ClipAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/gui/AnimationClipField.h"

namespace engine::gui {

void ClipAnimation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    // Erasing first leaves one clip per name for Clip to find. A replaced clip that is playing
    // plays on, because playing_ shares ownership of it.
    std::erase_if(clips_, [&clip](const auto& held) { return held->Name() == clip->Name(); });
    clips_.push_back(std::move(clip));
}

std::shared_ptr<AnimationClip> ClipAnimation::Clip(std::string_view name) const {
    auto found = std::find_if(clips_.begin(), clips_.end(), [name](const auto& clip) { return clip->Name() == name; });
    return found == clips_.end() ? nullptr : *found;
}

bool ClipAnimation::Play(std::string_view name) {
    std::shared_ptr<AnimationClip> clip = Clip(name);
    if (!clip) return false;
    playing_ = std::move(clip);
    seconds_ = 0;
    return true;
}

void ClipAnimation::Stop() {
    playing_.reset();
    seconds_ = 0;
}

void ClipAnimation::OnUpdate() {
    if (!playing_) return;
    seconds_ += engine::Time::DeltaTime();
    // With length 0.5 and steps of 0.2, the third update reaches 0.6 and stops.
    if (!playing_->Loop() && seconds_ >= playing_->Length()) Stop();
}

void ClipAnimation::Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("clips", &ClipAnimation::clips_); }

}  // namespace engine::gui
