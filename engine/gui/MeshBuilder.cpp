/*
 * Collects vertices and triangle indices, and converts between that indexed form and a flat stream
 * of three vertices per triangle. Taking the stream, clearing the builder and adding the stream
 * back keeps the triangles, but vertices they shared come back as separate copies.
 */
#include "engine/gui/MeshBuilder.h"

#include <stdexcept>

namespace engine::gui {

void MeshBuilder::Clear() {
    vertices_.clear();
    indices_.clear();
}

void MeshBuilder::AddVertex(Vec3 position, Color32 color, Vec2 uv0) {
    UiVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    vertices_.push_back(vertex);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::size_t count = vertices_.size();
    // A triangle's vertices have to be added before it; a refused triangle adds no index.
    if (a >= count || b >= count || c >= count)
        throw std::out_of_range("A triangle names a vertex the mesh does not have");
    indices_.insert(indices_.end(), {a, b, c});
}

std::vector<UiVertex> MeshBuilder::TriangleStream() const {
    std::vector<UiVertex> stream;
    stream.reserve(indices_.size());
    for (std::uint32_t index : indices_) stream.push_back(vertices_[index]);
    return stream;
}

void MeshBuilder::AddTriangleStream(const std::vector<UiVertex>& stream) {
    // Seven vertices give two triangles: i = 0 and i = 3 pass, and at i = 6 the test 8 < 7 fails.
    for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
        auto first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), stream.begin() + static_cast<std::ptrdiff_t>(i),
                         stream.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        indices_.insert(indices_.end(), {first, first + 1, first + 2});
    }
}

}  // namespace engine::gui
