/*
 * Covers a camera's view with a twelve-vertex mesh that leaves a rectangular hole. SetByWorld
 * turns a world point into a screen rectangle and hands it to Set. Set runs StartUp afresh on each
 * call, so a camera that has moved or been resized is measured again, then stores the hole in
 * plane units in rect and lets UpdateMesh write it. StartUp has to succeed first, because it fills
 * mesh, verts, cornerScreen and screenRate, which the later steps read.
 */
#include "ui/DarkHole.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/VecMath.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/TransformExtensionMethods.h"

namespace Game {
namespace {

constexpr std::size_t kVertexCount = 12;

engine::Handle<DarkHole> lastCreated;

void ResetLastCreated() { lastCreated.Reset(); }
engine::StaticReset resetLastCreated{&ResetLastCreated};

// The result is an offset along the world's x and y axes, so it fits as a mesh coordinate only
// while the overlay is not rotated against them.
engine::Vec3 InPlane(engine::Vec3 world, engine::Vec3 origin) {
    engine::Vec3 v = world - origin;
    return {v.x, v.y, 0};
}

}  // namespace

engine::Handle<DarkHole> DarkHole::ins() { return lastCreated; }

void DarkHole::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Alpha", &DarkHole::Alpha);
    v.Field("cam", &DarkHole::cam);
}

void DarkHole::OnCreate() { lastCreated = this; }

bool DarkHole::StartUp() {
    engine::gui::Camera* camera = cam.Get();
    if (!camera) {
        engine::Log::Error("camera is null ,darkhole will be disable!");
        return false;
    }
    engine::gui::MeshFilter* filter = GetComponent<engine::gui::MeshFilter>();
    mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh) {
        engine::Log::Error("DarkHole needs a mesh on " + Name());
        return false;
    }
    float depth = camera->NearClip() + 1;
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({0, 0, depth});
    TransformExtensionMethods::CounteractLocalScale(Owner());

    // Read after the move above, since the corners are measured from the overlay's new position.
    engine::Vec3 origin = transform.Position();
    engine::Vec3 c0 = InPlane(camera->ViewportToWorldPoint({0, 0, depth}), origin);
    engine::Vec3 c1 = InPlane(camera->ViewportToWorldPoint({0, 1, depth}), origin);
    engine::Vec3 c2 = InPlane(camera->ViewportToWorldPoint({1, 1, depth}), origin);
    engine::Vec3 c3 = InPlane(camera->ViewportToWorldPoint({1, 0, depth}), origin);
    cornerScreen = {engine::gui::Length(c2 - c1), engine::gui::Length(c1 - c0)};
    // A view 1920 pixels and 19.2 units wide gives 100.
    screenRate = camera->PixelRect().width / cornerScreen.x;

    verts = mesh->Vertices();
    // Surplus vertices are cut and lacking ones start at zero; 4 to 11 keep what the mesh held
    // until UpdateMesh runs.
    verts.resize(kVertexCount);
    verts[0] = c2;
    verts[1] = c1;
    verts[2] = c3;
    verts[3] = c0;
    mesh->SetVertices(verts);
    WriteColors();
    return true;
}

void DarkHole::WriteColors() { mesh->SetColors(std::vector<engine::gui::Color>(kVertexCount, {1, 1, 1, Alpha})); }

void DarkHole::Set(engine::gui::Rect screenRect) {
    if (!StartUp()) return;
    engine::gui::Camera& camera = *cam;
    engine::Vec3 viewport = camera.ScreenToViewportPoint({screenRect.x, screenRect.y, camera.NearClip() + 1});
    // The overlay sits at the view's centre, which is viewport 0.5, hence the shift: in a view
    // 19.2 units wide, viewport x 0.75 becomes 4.8. At 100 pixels per unit, a width of 200 pixels
    // becomes 2.
    rect = {(viewport.x - 0.5f) * cornerScreen.x, (viewport.y - 0.5f) * cornerScreen.y, screenRect.width / screenRate,
            screenRect.height / screenRate};
    UpdateMesh();
}

void DarkHole::SetByWorld(engine::Vec3 worldPos, engine::Vec2 wh) {
    engine::gui::Camera* camera = cam.Get();
    if (!camera) {
        engine::Log::Error("camera is null ,darkhole will be disable!");
        return;
    }
    engine::Vec3 p = camera->WorldToScreenPoint(worldPos);
    Set({p.x - wh.x * 0.5f, p.y - wh.y * 0.5f, wh.x, wh.y});
}

void DarkHole::UpdateMesh() {
    // This method is public, so it may be called before StartUp has found a mesh; it then writes
    // nothing.
    if (!mesh || verts.size() < kVertexCount) return;
    engine::Vec3 bottomLeft{rect.x, rect.y, 0};
    engine::Vec3 topLeft{rect.x, rect.y + rect.height, 0};
    engine::Vec3 topRight{rect.x + rect.width, rect.y + rect.height, 0};
    engine::Vec3 bottomRight{rect.x + rect.width, rect.y, 0};
    for (std::size_t first : {std::size_t{4}, std::size_t{8}}) {
        verts[first] = topRight;
        verts[first + 1] = topLeft;
        verts[first + 2] = bottomLeft;
        verts[first + 3] = bottomRight;
    }
    mesh->SetVertices(verts);
    WriteColors();
}

}  // namespace Game
