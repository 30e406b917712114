#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/gui/Color.h"

namespace engine::gui {

// Vertex positions with optional colours and texture coordinates (one per vertex), and triangles
// as three vertex indices each.
class Mesh {
public:
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vec3> vertices) { vertices_ = std::move(vertices); }
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    const std::vector<Vec2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vec2> uv) { uv_ = std::move(uv); }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    // Throws std::invalid_argument unless the count is a multiple of three and every index names
    // a vertex.
    void SetTriangles(std::vector<std::uint32_t> triangles);

private:
    std::vector<Vec3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vec2> uv_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace engine::gui
