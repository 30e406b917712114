#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vec.h"
#include "engine/gui/Color.h"
#include "engine/gui/Shader.h"
#include "engine/gui/Texture.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {

// A shader with values for its named properties. Graphics and renderers share materials through
// shared pointers, so "the same material" is the same object; copying makes an independent one.
class Material {
public:
    // A material without shader (a missing shader) is allowed: it holds its values all the same.
    explicit Material(std::shared_ptr<Shader> shader);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // Whether any value was set under the name.
    bool HasProperty(std::string_view name) const;
    // Reading a property never set gives 0, clear, the zero vector, null or the zero offset.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // Where a texture property's picture starts, in texture units, and how often it repeats across
    // the texture coordinates 0 to 1 ((1, 1) unless set): drawn coordinates are uv × scale + offset.
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    // Whether the texture property was given an offset or a scale.
    bool MovesTexture(std::string_view name) const;

private:
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    std::string name_;
    std::shared_ptr<Shader> shader_;
    Values<float> floats_;
    Values<Color> colors_;
    Values<Vec4> vectors_;
    Values<std::shared_ptr<Texture>> textures_;
    Values<Vec2> textureOffsets_;
    Values<Vec2> textureScales_;
};

}  // namespace engine::gui
