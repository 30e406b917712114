#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/Color.h"

namespace engine::gui {

// A shader known by name. Shaders are registered once (by the renderer, or by the game for its
// own) and found by name; until something draws, a shader is its name.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    // The registered shader of that name, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Registers a shader under its name; registering a name again returns the existing shader.
    static std::shared_ptr<Shader> Register(std::string name);

    // Colours every shader can read by name.
    static void SetGlobalColor(std::string_view name, Color color);
    // Clear (all zero) when never set.
    static Color GlobalColor(std::string_view name);

private:
    std::string name_;
};

}  // namespace engine::gui
