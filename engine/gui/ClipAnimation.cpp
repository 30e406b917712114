#include "engine/gui/ClipAnimation.h"

#include "engine/core/Time.h"

namespace engine::gui {

void ClipAnimation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (clip) clips_.insert_or_assign(clip->Name(), std::move(clip));
}

std::shared_ptr<AnimationClip> ClipAnimation::Clip(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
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
    if (!playing_->Loop() && seconds_ >= playing_->Length()) Stop();
}

void ClipAnimation::Fields(ZOdirid::Data::Json::FieldVisitor&) {}

}  // namespace engine::gui
