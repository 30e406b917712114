#pragma once

#include <memory>

#include "engine/gui/AudioClip.h"
#include "engine/res/Asset.h"

namespace engine::platform {

// A sound file as an asset of the resource layer: the clip the audio sources play.
class AudioClipAsset : public res::Asset {
public:
    explicit AudioClipAsset(std::shared_ptr<gui::AudioClip> clip) : clip_(std::move(clip)) {}
    const std::shared_ptr<gui::AudioClip>& GetClip() const { return clip_; }

private:
    std::shared_ptr<gui::AudioClip> clip_;
};

}  // namespace engine::platform
