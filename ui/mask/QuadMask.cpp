/*
 * Builds a mesh that fills a camera's view around a rectangular hole, and moves that hole on
 * request. OnStart measures the view at the near plane, derives the pixel scale and builds the
 * mesh; Set uses those measures to turn a pixel rectangle into plane units, and UpdateMesh uploads
 * the result. SetByWorld goes through Set, and neither has an effect until OnStart has built the
 * mesh.
 */
#include "ui/mask/QuadMask.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Screen.h"
#include "engine/gui/VecMath.h"

namespace ZOdirid {
namespace {

using engine::Vec3;

// Two triangles for each side band (left, top, right, bottom), clockwise as the camera sees them.
const std::vector<std::uint32_t> kTriangles{5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2, 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};

// A zero vector comes back unchanged, which avoids a division by zero for an axis scaled to
// nothing.
Vec3 Normalized(Vec3 v) {
    const float length = engine::gui::Length(v);
    return length > 0 ? v * (1 / length) : v;
}

// A point of the object's space turned by its rotation and moved to its position, its scale left out.
Vec3 RotateAndMove(const engine::Transform& t, Vec3 local) {
    const Vec3 origin = t.Position();
    // The difference of the two points is the axis with rotation and scale; normalizing keeps only
    // its direction.
    const Vec3 x = Normalized(t.TransformPoint({1, 0, 0}) - origin);
    const Vec3 y = Normalized(t.TransformPoint({0, 1, 0}) - origin);
    const Vec3 z = Normalized(t.TransformPoint({0, 0, 1}) - origin);
    return origin + x * local.x + y * local.y + z * local.z;
}

}  // namespace

engine::Vec2 QuadMask::screenSize() {
    return {static_cast<float>(engine::gui::Screen::Width()), static_cast<float>(engine::gui::Screen::Height())};
}

const std::array<Vec3, 4>& QuadMask::GetWorldCorners(const engine::gui::Camera& cam, float depth,
                                                      const engine::SceneObject* relativeTo) {
    if (cam.Orthographic()) {
        const float s = cam.OrthographicSize();
        const engine::gui::Rect viewport = cam.Viewport();
        const engine::Vec2 screen = screenSize();
        // The half-height s times this aspect gives the half-width: a full viewport on a 1920 by
        // 1080 screen has a = 1.78, so s = 5 gives about 8.89.
        const float a = (viewport.width / viewport.height) * (screen.x / screen.y);
        const Vec3 local[4] = {{-s * a, -s, depth}, {-s * a, s, depth}, {s * a, s, depth}, {s * a, -s, depth}};
        for (int i = 0; i < 4; ++i) mSides[i] = RotateAndMove(cam.Owner().GetTransform(), local[i]);
    } else {
        const Vec3 viewport[4] = {{0, 0, depth}, {0, 1, depth}, {1, 1, depth}, {1, 0, depth}};
        for (int i = 0; i < 4; ++i) mSides[i] = cam.ViewportToWorldPoint(viewport[i]);
    }
    if (relativeTo)
        for (Vec3& corner : mSides) corner = relativeTo->GetTransform().InverseTransformPoint(corner);
    return mSides;
}

void QuadMask::OnStart() {
    if (!Camera) Camera = GetComponent<engine::gui::Camera>();
    engine::gui::Camera* camera = Camera.Get();
    if (!camera) {
        engine::Log::Error("camera not found");
        return;
    }
    const float near = camera->NearClip();
    // The move has to come before Position() is read below, because the corners are stored
    // relative to the object.
    if (UseCameraZ) GetTransform().SetLocalPosition({0, 0, near});
    // Takes a copy, since the corners are changed below and the returned buffer is shared.
    std::array<Vec3, 4> corners = GetWorldCorners(*camera, near, nullptr);
    const Vec3 position = GetTransform().Position();
    for (Vec3& corner : corners) {
        corner = corner - position;
        corner.z = 0;
    }
    cornerScreen = {engine::gui::Length(corners[2] - corners[1]), engine::gui::Length(corners[1] - corners[0])};
    // For example, 1920 pixels across 17.78 units make 108 pixels per unit. Set applies this one
    // scale to the height as well.
    screenRate = cornerScreen.x > 0 ? camera->PixelRect().width / cornerScreen.x : 0;
    for (int i = 0; i < 4; ++i) verts[i] = verts[i + 4] = corners[i];
    BuildMesh();
}

void QuadMask::BuildMesh() {
    mesh = std::make_shared<engine::gui::Mesh>();
    mesh->SetVertices({verts.begin(), verts.end()});
    mesh->SetTriangles(kTriangles);
    auto* filter = GetComponent<engine::gui::MeshFilter>();
    if (!filter) filter = Owner().AddComponent<engine::gui::MeshFilter>();
    auto* renderer = GetComponent<engine::gui::MeshRenderer>();
    if (!renderer) renderer = Owner().AddComponent<engine::gui::MeshRenderer>();
    filter->SetMesh(mesh);
    renderer->SetSharedMaterial(Material);
}

void QuadMask::Set(engine::gui::Rect screenRect) {
    engine::gui::Camera* camera = Camera.Get();
    if (!mesh || !camera) return;
    const Vec3 viewport = camera->ScreenToViewportPoint({screenRect.x, screenRect.y, camera->NearClip()});
    // A view without width has no pixel scale: the hole keeps no size.
    const float perPixel = screenRate > 0 ? 1 / screenRate : 0;
    // The position counts from the view's centre, so the object must sit there for the hole to
    // line up. At 108 pixels per unit, a 108 by 216 pixel rectangle starting at mid-view becomes
    // {0, 0, 1, 2}.
    rect = {(viewport.x - 0.5f) * cornerScreen.x, (viewport.y - 0.5f) * cornerScreen.y, screenRect.width * perPixel,
            screenRect.height * perPixel};
    UpdateMesh();
}

void QuadMask::SetByWorld(Vec3 worldPos, engine::Vec2 wh) {
    engine::gui::Camera* camera = Camera.Get();
    if (!mesh || !camera) return;
    const Vec3 p = camera->WorldToScreenPoint(worldPos);
    // Set wants the bottom-left corner: a 100 by 60 hole around (500, 300) starts at (450, 270).
    Set({p.x - wh.x * 0.5f, p.y - wh.y * 0.5f, wh.x, wh.y});
}

void QuadMask::UpdateMesh() {
    if (!mesh) return;
    // Only the hole's four entries change, in the corner order that the indices in kTriangles rely
    // on.
    verts[4] = {rect.x, rect.y, 0};
    verts[5] = {rect.x, rect.y + rect.height, 0};
    verts[6] = {rect.x + rect.width, rect.y + rect.height, 0};
    verts[7] = {rect.x + rect.width, rect.y, 0};
    mesh->SetVertices({verts.begin(), verts.end()});
}

}  // namespace ZOdirid
