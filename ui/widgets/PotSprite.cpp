/*
 * Draws a textured rectangle through a mesh and a material it creates itself. OnStart attaches
 * both to the object and fills the arrays that stay fixed, the triangle indices and texture
 * coordinates; OnAfterUpdate computes the corners and uploads everything. The setters only store a
 * value and raise _needUpdate, touching neither mesh nor material, so they can be called before
 * OnStart.
 */
#include "ui/widgets/PotSprite.h"

#include <string_view>

#include "engine/gui/Material.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Shader.h"
#include "engine/layout/ReferenceFields.h"
#include "engine/layout/ValueFields.h"
#include "engine/render/UiShaders.h"

namespace ZOdirid {
namespace {

constexpr float kUnitsPerPixel = 0.01f;
constexpr std::string_view kTextureProperty = "_MainTex";

template <class C>
C& GetOrAdd(engine::Component& near) {
    // A component already on the object is reused, and one is added only when the search finds
    // none.
    if (C* found = near.GetComponent<C>()) return *found;
    return *near.Owner().AddComponent<C>();
}

}  // namespace

void PotSprite::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("_texture", &PotSprite::_texture);
    v.Field("Color", &PotSprite::Color);
    v.Field("_size", &PotSprite::_size);
    v.Field("_transparent", &PotSprite::_transparent);
}

void PotSprite::SetTexture(std::shared_ptr<engine::gui::Texture> texture) {
    // Compares pointers, not contents: another texture object counts as a change even if it looks
    // the same.
    if (texture == _texture) return;
    _texture = std::move(texture);
    _needUpdate = true;
}

void PotSprite::SetSize(engine::Vec2 size) {
    if (size == _size) return;
    _size = size;
    _needUpdate = true;
}

void PotSprite::SetTransparent(bool transparent) {
    if (transparent == _transparent) return;
    _transparent = transparent;
    _needUpdate = true;
}

std::shared_ptr<engine::gui::Shader> PotSprite::ChosenShader() const {
    return engine::gui::Shader::Find(_transparent ? engine::render::UiShaders::kSpriteTransparent
                                                  : engine::render::UiShaders::kSpriteOpaque);
}

void PotSprite::OnStart() {
    material_ = std::make_shared<engine::gui::Material>(ChosenShader());
    GetOrAdd<engine::gui::MeshRenderer>(*this).SetSharedMaterial(material_);
    mesh_ = std::make_shared<engine::gui::Mesh>();
    GetOrAdd<engine::gui::MeshFilter>(*this).SetMesh(mesh_);
    vertices_.assign(4, engine::Vec3{});
    // Two triangles share the diagonal from corner 0 to corner 2. The corners run bottom left, top
    // left, top right, bottom right, and uv_ and vertices_ must keep that same order.
    triangles_ = {0, 1, 2, 2, 3, 0};
    uv_ = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    colors_.assign(4, Color);
    // Lets the first OnAfterUpdate fill the new mesh even if no setter was called.
    _needUpdate = true;
}

void PotSprite::OnAfterUpdate() {
    if (!_needUpdate) return;
    // Half the width in units, as the quad is centred: 100 pixels * 0.01 * 0.5 = 0.5, so it spans
    // -0.5 to 0.5.
    const float a = _size.x * kUnitsPerPixel * 0.5f;
    const float b = _size.y * kUnitsPerPixel * 0.5f;
    vertices_ = {{-a, -b, 0}, {-a, b, 0}, {a, b, 0}, {a, -b, 0}};
    colors_.assign(4, Color);
    mesh_->SetVertices(vertices_);
    mesh_->SetTriangles(triangles_);
    mesh_->SetUv(uv_);
    mesh_->SetColors(colors_);
    // The shader is chosen again here because SetTransparent changes only the flag.
    material_->SetShader(ChosenShader());
    material_->SetTexture(kTextureProperty, _texture);
    // The flag stays raised: the quad follows every frame, also edits of Color made directly.
}

}  // namespace ZOdirid
