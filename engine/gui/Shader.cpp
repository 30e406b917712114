/*
 * Holds shaders and global colours in two tables keyed by name, shared by all callers through one
 * state object. After a reset, Find returns null until a name is registered again.
 */
#include "engine/gui/Shader.h"

#include <map>

#include "engine/core/StaticReset.h"

namespace engine::gui {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string.
struct ShaderState {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::map<std::string, Color, std::less<>> globalColors;
};
ShaderState state;

void ResetShaders() { state = ShaderState{}; }
StaticReset resetShaders{&ResetShaders};

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto found = state.shaders.find(name);
    return found == state.shaders.end() ? nullptr : found->second;
}

std::shared_ptr<Shader> Shader::Register(std::string name) {
    if (auto existing = Find(name)) return existing;
    // The shader copies the name first, because the next line moves it into the key.
    auto shader = std::make_shared<Shader>(name);
    state.shaders.emplace(std::move(name), shader);
    return shader;
}

void Shader::SetGlobalColor(std::string_view name, Color color) {
    state.globalColors.insert_or_assign(std::string(name), color);
}

Color Shader::GlobalColor(std::string_view name) {
    auto found = state.globalColors.find(name);
    return found == state.globalColors.end() ? Color::Clear() : found->second;
}

}  // namespace engine::gui
