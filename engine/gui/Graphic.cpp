/*
 * Builds a graphic's mesh on demand and picks the material it is drawn with. SetVerticesDirty
 * marks the mesh and queues the graphic with GuiFrame; Mesh then rebuilds it from PopulateMesh and
 * the active modifiers. The number of masks above the graphic decides between its plain material
 * and a masked one, while a mask's own graphic gets the material its Mask supplies.
 */
#include "engine/gui/Graphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GuiFrame.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Mask.h"
#include "engine/gui/Material.h"
#include "engine/gui/Shader.h"
#include "engine/gui/MeshModifier.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {
namespace {

std::shared_ptr<Material> defaultMaterial;

void ResetDefaultMaterial() { defaultMaterial.reset(); }
StaticReset resetDefaultMaterial{&ResetDefaultMaterial};

// Where masks stop counting: a root canvas or one that sorts on its own.
bool IsSortingCanvas(const SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && (canvas->IsRoot() || canvas->OverrideSorting());
}

}  // namespace

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    // A default made while the shader could not be found is replaced once it can be, so an early
    // call does not leave later callers without a shader.
    if (!defaultMaterial || (!defaultMaterial->GetShader() && Shader::Find("UI/Default"))) {
        defaultMaterial = std::make_shared<Material>(Shader::Find("UI/Default"));
        defaultMaterial->SetName("Default UI Material");
    }
    return defaultMaterial;
}

int Graphic::StencilDepth() const { return StencilDepthOf(Owner()); }

int Graphic::StencilDepthOf(const SceneObject& object) {
    int depth = 0;
    // Starts at the parent, so a mask on the object itself does not add to its own depth.
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        if (const Mask* mask = o->GetComponent<Mask>(); mask && mask->MaskEnabled()) ++depth;
        // Tested after the mask, so a mask on the sorting canvas itself still counts.
        if (IsSortingCanvas(*o)) break;
    }
    return std::min(depth, StencilSettings::kMaxDepth);
}

std::shared_ptr<Material> Graphic::MaterialForRendering(int stencilDepth) {
    // Comes before the maskable_ test, so a mask's own graphic gets the write material even when
    // it is not maskable.
    if (Mask* mask = GetComponent<Mask>(); mask && mask->MaskEnabled() && mask->GetGraphic() == this)
        return mask->WriteMaterial(material_, stencilDepth);
    // A graphic that is not maskable gets depth 0 and draws as if no mask were above it.
    int depth = maskable_ ? std::min(stencilDepth, StencilSettings::kMaxDepth) : 0;
    if (depth == 0) return material_ ? material_ : DefaultMaterial();
    return masked_.Get(material_, StencilSettings::Masked(depth));
}

void Graphic::SetColor(Color color) {
    // Setting the same color again costs no rebuild.
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

LayoutRect* Graphic::Layout() const { return GetComponent<LayoutRect>(); }

Rect Graphic::LocalRect() const {
    const LayoutRect* rect = Layout();
    return rect ? rect->LocalRect() : Rect{};
}

Canvas* Graphic::GetCanvas() const { return Canvas::Of(Owner()); }

bool Graphic::AcceptsHit(Vec2, const Camera*) const { return true; }

void Graphic::SetVerticesDirty() {
    meshDirty_ = true;
    // Kept apart from meshDirty_ because Mesh can rebuild while the graphic still waits in the
    // queue; a later change must then mark the mesh again without queueing it twice.
    if (!queued_) {
        queued_ = true;
        GuiFrame::QueueRebuild(*this);
    }
}

const MeshBuilder& Graphic::Mesh() {
    if (meshDirty_) RebuildMesh();
    return mesh_;
}

void Graphic::RebuildMesh() {
    // Cleared first, so a SetVerticesDirty call made during the rebuild is not lost.
    meshDirty_ = false;
    mesh_.Clear();
    PopulateMesh(mesh_);
    for (MeshModifier* modifier : GetComponents<MeshModifier>())
        if (modifier->IsActiveAndEnabled()) modifier->ModifyMesh(mesh_);
}

void Graphic::PopulateMesh(MeshBuilder& mesh) { AddQuad(mesh, LocalRect(), {0, 0, 1, 1}, ToColor32(color_)); }

void Graphic::OnEnabled() {
    GuiFrame::TrackGraphic(*this);
    SetVerticesDirty();
}

void Graphic::OnDisabled() { GuiFrame::UntrackGraphic(*this); }

void Graphic::AddQuad(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color) {
    // Indices continue from the vertices already there: with 4 in the mesh, the corners become 4
    // to 7 and the triangles 4-5-6 and 6-7-4. Both run clockwise with y up.
    auto first = static_cast<std::uint32_t>(mesh.VertexCount());
    mesh.AddVertex({rect.XMin(), rect.YMin(), 0}, color, {uv.XMin(), uv.YMin()});
    mesh.AddVertex({rect.XMin(), rect.YMax(), 0}, color, {uv.XMin(), uv.YMax()});
    mesh.AddVertex({rect.XMax(), rect.YMax(), 0}, color, {uv.XMax(), uv.YMax()});
    mesh.AddVertex({rect.XMax(), rect.YMin(), 0}, color, {uv.XMax(), uv.YMin()});
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

void Graphic::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("color", &Graphic::color_);
    v.Field("hitTarget", &Graphic::hitTarget_);
    v.Field("maskable", &Graphic::maskable_);
}

}  // namespace engine::gui
