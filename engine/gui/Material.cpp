/*
 * Keeps a material's values in one map per kind, keyed by property name. Setters go through Write,
 * which adds or replaces an entry; a getter turns a missing entry into a default without adding
 * one. The maps are independent, so one name can hold a float and a colour at once, and no name is
 * checked against the shader.
 */
#include "engine/gui/Material.h"

namespace engine::gui {
namespace {

template <class Map>
typename Map::mapped_type Read(const Map& values, std::string_view name) {
    // The maps compare with std::less<>, so the view is looked up without building a std::string.
    auto found = values.find(name);
    return found == values.end() ? typename Map::mapped_type{} : found->second;
}

template <class Map, class T>
void Write(Map& values, std::string_view name, T&& value) {
    values.insert_or_assign(std::string(name), std::forward<T>(value));
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // The name is taken from the shader only here: a later SetShader leaves it alone.
    if (shader_) name_ = shader_->Name();
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) ||
           textures_.contains(name) || textureOffsets_.contains(name) || textureScales_.contains(name);
}

float Material::GetFloat(std::string_view name) const { return Read(floats_, name); }
void Material::SetFloat(std::string_view name, float value) { Write(floats_, name, value); }
Color Material::GetColor(std::string_view name) const { return Read(colors_, name); }
void Material::SetColor(std::string_view name, Color value) { Write(colors_, name, value); }
Vec4 Material::GetVector(std::string_view name) const { return Read(vectors_, name); }
void Material::SetVector(std::string_view name, Vec4 value) { Write(vectors_, name, value); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return Read(textures_, name); }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Write(textures_, name, std::move(texture));
}
Vec2 Material::GetTextureOffset(std::string_view name) const { return Read(textureOffsets_, name); }
void Material::SetTextureOffset(std::string_view name, Vec2 offset) { Write(textureOffsets_, name, offset); }
Vec2 Material::GetTextureScale(std::string_view name) const {
    // Read would give (0, 0) for an unset scale, which would shrink the picture's coordinates to
    // one point.
    auto found = textureScales_.find(name);
    return found == textureScales_.end() ? Vec2{1, 1} : found->second;
}
void Material::SetTextureScale(std::string_view name, Vec2 scale) { Write(textureScales_, name, scale); }
bool Material::MovesTexture(std::string_view name) const {
    return textureOffsets_.contains(name) || textureScales_.contains(name);
}

}  // namespace engine::gui
