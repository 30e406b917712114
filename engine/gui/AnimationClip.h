#pragma once

#include <string>

namespace engine::gui {

// A named animation of a given length; what it animates arrives with the renderer.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop) : name_(std::move(name)), length_(length), loop_(loop) {}
    const std::string& Name() const { return name_; }
    // Seconds of one cycle.
    float Length() const { return length_; }
    bool Loop() const { return loop_; }

private:
    std::string name_;
    float length_;
    bool loop_;
};

}  // namespace engine::gui
