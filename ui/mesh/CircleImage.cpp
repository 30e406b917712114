/*
 * Generates a disc or ring mesh around the pivot and uses the same outline for pointer hits.
 * PopulateMesh gathers the measurements in a Shape, then AddDisc or AddRing emits the triangles
 * and records the rim points. AcceptsHit tests against those recorded points, so hits follow the
 * last built mesh rather than the current field values.
 */
#include "ui/mesh/CircleImage.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/LayoutRect.h"
#include "engine/gui/MeshBuilder.h"

// What one build of the shape needs: its size, its steps around the pivot and how a local point
// becomes a vertex.
struct CircleImage::Shape {
    int steps;
    float angleStep;
    bool closed;  // the whole turn: the last step joins the first
    float outer;
    float inner;
    engine::gui::Color32 color;
    engine::Vec2 uvCentre;
    engine::Vec2 uvRatio;

    // Coordinates count from the pivot, which gets the middle of the sprite's texture range;
    // uvRatio is texture range per local unit.
    engine::gui::UiVertex At(float x, float y) const {
        engine::gui::UiVertex v;
        v.position = {x, y, 0};
        v.normal = {};
        v.tangent = {};
        v.color = color;
        v.uv0 = {uvCentre.x + x * uvRatio.x, uvCentre.y + y * uvRatio.y};
        return v;
    }
};

void CircleImage::OnCreate() {
    innerVertices.clear();
    outterVertices.clear();
}

void CircleImage::OnUpdate() {
    // The lower bound of 0 matters because std::clamp requires its limits in order, even for a
    // rectangle of negative width.
    const float limit = std::max(LocalRect().width * 0.5f, 0.0f);
    const float clamped = std::clamp(thickness, 0.0f, limit);
    // Leaving here when nothing changed avoids rebuilding the mesh every frame.
    if (clamped == thickness) return;
    thickness = clamped;
    SetVerticesDirty();
}

void CircleImage::PopulateMesh(engine::gui::MeshBuilder& mesh) {
    mesh.Clear();
    innerVertices.clear();
    outterVertices.clear();
    const engine::gui::Rect rect = LocalRect();
    const float px = Layout() ? Layout()->Pivot().x : 0.5f;
    const engine::gui::Vec4 uv = GetSprite() ? GetSprite()->OuterUv() : engine::gui::Vec4{};
    Shape shape{};
    // Truncates: 0.33 of 20 segments is 6.6, so 6 rim points are made.
    shape.steps = static_cast<int>(fillPercent * static_cast<float>(segements));
    shape.angleStep = segements > 0 ? 6.2831855f / static_cast<float>(segements) : 0;
    shape.closed = fillPercent == 1;
    // Width and pivot.x alone set the radius, so the shape stays round in a rectangle that is not
    // square. Width 100, pivot 0.5 and thickness 5 give radii 50 and 45.
    shape.outer = px * rect.width;
    shape.inner = px * rect.width - thickness;
    shape.color = engine::gui::ToColor32(GetColor());
    shape.uvCentre = {(uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f};
    // A rectangle without size has no texture to stretch.
    shape.uvRatio = {rect.width != 0 ? (uv.z - uv.x) / rect.width : 0, rect.height != 0 ? (uv.w - uv.y) / rect.height : 0};
    if (fill) {
        AddDisc(mesh, shape);
    } else {
        AddRing(mesh, shape);
    }
}

void CircleImage::AddDisc(engine::gui::MeshBuilder& mesh, const Shape& shape) {
    mesh.AddVertex(shape.At(0, 0));
    float angle = 0;
    for (int k = 0; k < shape.steps; ++k) {
        const float x = shape.outer * std::cos(angle);
        const float y = shape.outer * std::sin(angle);
        mesh.AddVertex(shape.At(x, y));
        outterVertices.push_back({x, y, 0});
        angle += shape.angleStep;
    }
    const auto n = static_cast<std::uint32_t>(std::max(shape.steps, 0));
    // Vertex 0 is the centre and 1 to n are the rim, so n points make n - 1 slices; a closed disc
    // adds the one from n back to 1.
    for (std::uint32_t v = 1; v < n; ++v) mesh.AddTriangle(v, 0, v + 1);
    if (shape.closed && n > 0) mesh.AddTriangle(n, 0, 1);
}

void CircleImage::AddRing(engine::gui::MeshBuilder& mesh, const Shape& shape) {
    float angle = 0;
    for (int k = 0; k < shape.steps; ++k) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        mesh.AddVertex(shape.At(shape.inner * c, shape.inner * s));
        innerVertices.push_back({shape.inner * c, shape.inner * s, 0});
        mesh.AddVertex(shape.At(shape.outer * c, shape.outer * s));
        outterVertices.push_back({shape.outer * c, shape.outer * s, 0});
        angle += shape.angleStep;
    }
    const auto n = static_cast<std::uint32_t>(std::max(shape.steps, 0));
    // Step k owns vertices 2k (inner) and 2k + 1 (outer), so each pass joins two neighbouring
    // steps with two triangles. For 20 closed steps, the last pair, 38 and 39, is joined to 0 and
    // 1 below.
    for (std::uint32_t k = 0; k + 1 < n; ++k) {
        mesh.AddTriangle(2 * k + 1, 2 * k, 2 * k + 3);
        mesh.AddTriangle(2 * k, 2 * k + 2, 2 * k + 3);
    }
    if (shape.closed && n > 0) {
        mesh.AddTriangle(2 * n - 1, 2 * n - 2, 1);
        mesh.AddTriangle(2 * n - 2, 0, 1);
    }
}

bool CircleImage::AcceptsHit(engine::Vec2 screenPoint, const engine::gui::Camera* eventCamera) const {
    // Without a sprite the outline is not consulted and every point counts as a hit.
    if (!GetSprite()) return true;
    const engine::gui::LayoutRect* rect = Layout();
    std::optional<engine::Vec2> local = rect ? rect->ScreenToLocal(screenPoint, eventCamera) : std::nullopt;
    return local && Contains(*local, outterVertices, innerVertices);
}

bool CircleImage::Contains(engine::Vec2 p, const std::vector<engine::Vec3>& outterVertices,
                           const std::vector<engine::Vec3>& innerVertices) {
    int crossNumber = 0;
    RayCrossing(p, innerVertices, crossNumber);
    RayCrossing(p, outterVertices, crossNumber);
    // With radii 45 and 50, a point at (47, 1) crosses only the outer outline and hits, while (0,
    // 1) crosses both and misses. A disc leaves innerVertices empty, which adds no crossings.
    return crossNumber % 2 == 1;
}

void CircleImage::RayCrossing(engine::Vec2 p, const std::vector<engine::Vec3>& vertices, int& crossNumber) {
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vec3 a = vertices[i];
        const engine::Vec3 b = vertices[(i + 1) % count];
        // Each edge includes its lower end and excludes its upper one, so a vertex level with p is
        // not counted twice on a rising side. Horizontal edges never pass, which keeps the
        // division below from dividing by zero.
        const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (spans && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) ++crossNumber;
    }
}
