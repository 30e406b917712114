#pragma once

#include <memory>

#include "engine/gui/StencilSettings.h"

namespace engine::gui {

class Material;

// A copy of a material with stencil settings applied, kept until the material or the settings
// change, so an unchanged screen makes no new materials.
class StencilMaterial {
public:
    // base null: the default UI material.
    const std::shared_ptr<Material>& Get(const std::shared_ptr<Material>& base, const StencilSettings& settings);

private:
    std::weak_ptr<Material> base_;
    bool baseWasNull_ = false;
    StencilSettings settings_;
    std::shared_ptr<Material> made_;
};

}  // namespace engine::gui
