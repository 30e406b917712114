/*
 * Takes a triangle list only after checking all of it, so a refused list leaves the old triangles
 * in place.
 */
#include "engine/gui/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine::gui {

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("A triangle list needs three indices per triangle");
    // The check uses the vertices held now, so SetVertices comes first.
    if (std::any_of(triangles.begin(), triangles.end(), [this](std::uint32_t i) { return i >= vertices_.size(); }))
        throw std::invalid_argument("A triangle names a vertex the mesh does not have");
    triangles_ = std::move(triangles);
}

}  // namespace engine::gui
