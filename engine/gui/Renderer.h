#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/Material.h"

namespace engine::gui {

// Base of the components that draw outside canvases (sprites, meshes, particles): a sorting layer
// and order, and the materials drawn with. The shared material is the one other renderers may use
// too; OwnMaterial gives this renderer a copy of its own, made on first use.
class Renderer : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    const std::string& SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material (null without one).
    std::shared_ptr<Material> OwnMaterial();

private:
    std::string sortingLayer_{"Default"};
    int sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;
};

}  // namespace engine::gui
