#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"
#include "engine/gui/Color.h"
#include "engine/gui/Texture.h"
#include "engine/core/TypeNames.h"

namespace engine::gui {
class Material;
class Mesh;
class Shader;
}  // namespace engine::gui

namespace ZOdirid {

// A textured quad drawn by the mesh renderer of its object, sized in pixels at 100 pixels per unit
// and centred on the object. The quad is rebuilt after every frame's updates, so direct edits of
// Color show at once.
class PotSprite : public engine::Behaviour {
public:
    engine::gui::Color Color = engine::gui::Color::White();

    const std::shared_ptr<engine::gui::Texture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::gui::Texture> texture);
    engine::Vec2 Size() const { return _size; }
    void SetSize(engine::Vec2 size);
    bool Transparent() const { return _transparent; }
    void SetTransparent(bool transparent);

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnStart() override;
    void OnAfterUpdate() override;

private:
    // The sprite shader of the current transparency, or null when the renderer has none.
    std::shared_ptr<engine::gui::Shader> ChosenShader() const;

    std::shared_ptr<engine::gui::Texture> _texture;
    engine::Vec2 _size{100, 100};
    bool _transparent = false;
    bool _needUpdate = false;

    std::shared_ptr<engine::gui::Mesh> mesh_;
    std::vector<engine::Vec3> vertices_;
    std::vector<std::uint32_t> triangles_;
    std::vector<engine::gui::Color> colors_;
    std::vector<engine::Vec2> uv_;
    std::shared_ptr<engine::gui::Material> material_;
};

}  // namespace ZOdirid

FK_TYPE_NAME(ZOdirid::PotSprite, "ZOdirid.PotSprite")
