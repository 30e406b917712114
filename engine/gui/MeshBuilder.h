#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gui/UiVertex.h"

namespace engine::gui {

// The mesh a UI graphic builds: vertices and triangles (three vertex indices each). Mesh modifiers
// rewrite it, usually through its triangle stream: every triangle's three vertices in turn.
class MeshBuilder {
public:
    void Clear();
    std::size_t VertexCount() const { return vertices_.size(); }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const UiVertex& Vertex(std::size_t index) const { return vertices_.at(index); }
    void SetVertex(std::size_t index, const UiVertex& vertex) { vertices_.at(index) = vertex; }

    void AddVertex(const UiVertex& vertex) { vertices_.push_back(vertex); }
    void AddVertex(Vec3 position, Color32 color, Vec2 uv0);
    // Throws std::out_of_range when an index names no vertex.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // Every triangle's vertices in order: a quad of two triangles gives six.
    std::vector<UiVertex> TriangleStream() const;
    // Appends vertices taken three at a time as triangles (a trailing incomplete triangle is
    // dropped).
    void AddTriangleStream(const std::vector<UiVertex>& stream);

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::gui
