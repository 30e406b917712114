/*
 * Describes a mesh by a vertex count and a triangle list, checks the two against each other, and
 * builds the mesh when it is first asked for.
 */
#include "engine/gui/MeshFilter.h"

#include <algorithm>

namespace engine::gui {

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() const {
    // Without a set mesh and with a count of 0 the result stays null; a mesh given through SetMesh
    // takes precedence over the fields.
    if (!mesh_ && vertexCount_ > 0) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::vector<Vec3>(static_cast<std::size_t>(vertexCount_)));
        // The vertices go in first because SetTriangles checks the indices against them.
        mesh->SetTriangles({triangles_.begin(), triangles_.end()});
        mesh_ = std::move(mesh);
    }
    return mesh_;
}

std::string MeshFilter::FieldFault() const {
    if (vertexCount_ < 0) return "the field \"vertexCount\" takes no negative count";
    if (triangles_.size() % 3 != 0) return "the field \"triangles\" takes three vertex indices per triangle";
    if (std::any_of(triangles_.begin(), triangles_.end(), [this](std::int32_t i) { return i < 0 || i >= vertexCount_; }))
        return "the field \"triangles\" names a vertex beyond \"vertexCount\"";
    return {};
}

void MeshFilter::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("vertexCount", &MeshFilter::vertexCount_);
    v.Field("triangles", &MeshFilter::triangles_);
}

}  // namespace engine::gui
