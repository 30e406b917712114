/*
 * Holds the material list of a renderer and copies the first material only when OwnMaterial asks
 * for it. ownsFirst_ records that the copy was made, and replacing the first material clears it.
 */
#include "engine/gui/Renderer.h"
#include "engine/layout/MaterialField.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsFirst_ = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
    ownsFirst_ = false;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    if (!ownsFirst_) {
        // The copy takes the first slot, so SharedMaterial returns it from now on, while other
        // holders of the former material don't see changes made to it.
        materials_.front() = std::make_shared<Material>(*materials_.front());
        ownsFirst_ = true;
    }
    return materials_.front();
}

void Renderer::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("sortingLayer", &Renderer::sortingLayer_);
    v.Field("sortingOrder", &Renderer::sortingOrder_);
    v.Field("materials", &Renderer::materials_);
}

}  // namespace engine::gui
