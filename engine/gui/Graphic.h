#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"
#include "engine/gui/Color.h"
#include "engine/gui/MeshBuilder.h"
#include "engine/gui/Rect.h"
#include "engine/gui/RectSizeListener.h"
#include "engine/gui/StencilMaterial.h"

namespace engine::gui {

class Camera;
class Canvas;
class LayoutRect;
class Material;

// Base of everything a canvas draws: a colour, a material (null: the default UI material), and
// whether the graphic takes pointer hits. Its mesh, in its own space over its layout rectangle
// (an object without one has an empty rectangle), is rebuilt after any change, once per frame
// before drawing or when Mesh() is asked for: PopulateMesh builds it, then the active mesh
// modifiers of the object rewrite it in component order.
class Graphic : public Behaviour, public RectSizeListener {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // The material it draws with: its own (the default one when it has none) or, beneath stencil
    // masks or carrying one, a copy with the stencil settings of its place.
    std::shared_ptr<Material> MaterialForRendering() { return MaterialForRendering(StencilDepth()); }
    // The same for a stencil depth already known (a renderer's walk counts the masks on its way).
    std::shared_ptr<Material> MaterialForRendering(int stencilDepth);
    // The enabled masks above its object, up to and including its sorting canvas's object; a graphic
    // that is not maskable ignores them.
    int StencilDepth() const;
    // The enabled masks above an object, up to and including its sorting canvas's object.
    static int StencilDepthOf(const SceneObject& object);
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool maskable) { maskable_ = maskable; }
    // The look of graphics without a material: the shader "UI/Default" once registered.
    static const std::shared_ptr<Material>& DefaultMaterial();

    bool IsHitTarget() const { return hitTarget_; }
    void SetHitTarget(bool takesHits) { hitTarget_ = takesHits; }

    LayoutRect* Layout() const;
    // The rectangle in the object's space (empty without a layout rectangle).
    Rect LocalRect() const;
    Canvas* GetCanvas() const;

    // Asked for a screen point already inside the rectangle (and allowed by groups and filters):
    // whether this graphic's shape takes it. Every point of the rectangle by default.
    virtual bool AcceptsHit(Vec2 screenPoint, const Camera* eventCamera) const;

    void SetVerticesDirty();
    bool IsMeshDirty() const { return meshDirty_; }
    // The current mesh, rebuilt first when something changed.
    const MeshBuilder& Mesh();
    void RebuildMesh();

    void OnRectSizeChanged() override { SetVerticesDirty(); }

protected:
    // Builds the graphic's own mesh into an empty builder. The base draws one quad over the
    // rectangle in the graphic's colour with texture coordinates 0 to 1.
    virtual void PopulateMesh(MeshBuilder& mesh);
    // Overrides call the base: enabled graphics are drawn and hit.
    void OnEnabled() override;
    void OnDisabled() override;

    // A quad of two triangles (bottom-left, top-left, top-right, bottom-right), whose triangle
    // stream is bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
    static void AddQuad(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color);

private:
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    bool hitTarget_ = true;
    bool maskable_ = true;
    StencilMaterial masked_;
    bool meshDirty_ = true;
    bool queued_ = false;
    std::size_t registrySlot_ = 0;
    MeshBuilder mesh_;

    friend class GuiFrame;
};

}  // namespace engine::gui
