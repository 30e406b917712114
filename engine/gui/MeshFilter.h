#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/gui/Mesh.h"

namespace engine::gui {

// Holds the mesh that the MeshRenderer of its object draws. A layout file describes the mesh by its
// vertex count and triangles: the mesh is made on first use with that many vertices at the origin,
// for a component to place (each copy of a template gets a mesh of its own).
class MeshFilter : public Component {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    const std::shared_ptr<Mesh>& GetMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // A layout file's triangles come in threes and name only vertices the mesh has.
    std::string FieldFault() const;

private:
    std::int32_t vertexCount_ = 0;
    std::vector<std::int32_t> triangles_;
    // Made from the two fields above when first asked for.
    mutable std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine::gui
