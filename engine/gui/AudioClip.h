#pragma once

#include <string>

namespace engine::gui {

// A named sound of a given length; its samples arrive with the audio output.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine::gui
