#pragma once

#include <string>

namespace engine::gui {

// A named sound of a given length; the audio output's clips derive from it and carry the samples.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
    virtual ~AudioClip() = default;
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine::gui
