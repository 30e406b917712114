#include "engine/gui/ClipAnimation.h"

#include <algorithm>

#include "data/json/JToken.h"
#include "engine/core/Time.h"
#include "engine/layout/ValueFields.h"

namespace {

// A clip in a layout file: {"name": "Correct", "length": 0.5, "loop": false}; a name and a length
// of at least 0 are required.
bool ReadClip(std::shared_ptr<engine::gui::AnimationClip>& clip, const ZOdirid::Data::Json::JToken& json) {
    if (!json.IsObject()) return false;
    const auto name = json["name"];
    const float seconds = json["length"]->OptFloat(-1);
    if (name->Type() != ZOdirid::Data::Json::JType::String || !(seconds >= 0)) return false;
    clip = std::make_shared<engine::gui::AnimationClip>(name->AsString(), seconds, json["loop"]->OptBool(false));
    return true;
}

}  // namespace

template <>
struct ZOdirid::Data::Json::FieldTypeOf<std::shared_ptr<engine::gui::AnimationClip>> {
    static const FieldType& Get() {
        static const ::engine::layout::ValueFieldType<std::shared_ptr<engine::gui::AnimationClip>> custom(&ReadClip);
        static const FieldType type = ::engine::layout::CustomKind("AnimationClip", custom);
        return type;
    }
};

namespace engine::gui {

void ClipAnimation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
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
    if (!playing_->Loop() && seconds_ >= playing_->Length()) Stop();
}

void ClipAnimation::Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("clips", &ClipAnimation::clips_); }

}  // namespace engine::gui
