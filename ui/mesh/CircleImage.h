#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/gui/Image.h"

// An image drawn as a disc, or a ring of the given thickness, of straight segments centred on its
// pivot, optionally only a fraction of the turn (counter-clockwise from +x). Pointer hits count
// only inside the drawn shape (the hole of a ring does not hit).
class CircleImage : public engine::gui::Image {
public:
    float fillPercent = 1;
    bool fill = true;      // a disc; false: a ring
    float thickness = 5;   // of the ring, in local units; kept within half the width
    std::int32_t segements = 20;  // of a full turn
    // The outlines of the last built shape, in local coordinates.
    std::vector<engine::Vec3> innerVertices;
    std::vector<engine::Vec3> outterVertices;

    bool AcceptsHit(engine::Vec2 screenPoint, const engine::gui::Camera* eventCamera) const override;

    // Even-odd rule over both outlines.
    static bool Contains(engine::Vec2 p, const std::vector<engine::Vec3>& outterVertices,
                         const std::vector<engine::Vec3>& innerVertices);
    // Adds the crossings of a ray from p towards +x with the closed outline.
    static void RayCrossing(engine::Vec2 p, const std::vector<engine::Vec3>& vertices, int& crossNumber);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void PopulateMesh(engine::gui::MeshBuilder& mesh) override;

private:
    struct Shape;
    void AddDisc(engine::gui::MeshBuilder& mesh, const Shape& shape);
    void AddRing(engine::gui::MeshBuilder& mesh, const Shape& shape);
};
