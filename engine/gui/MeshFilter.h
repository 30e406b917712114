#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/gui/Mesh.h"

namespace engine::gui {

// Holds the mesh that the MeshRenderer of its object draws.
class MeshFilter : public Component {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine::gui
