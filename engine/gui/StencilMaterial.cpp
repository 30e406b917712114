/*
 * Caches one stenciled copy of a material and rebuilds it when the base or the settings differ
 * from the last call.
 */
#include "engine/gui/StencilMaterial.h"

#include "engine/gui/Graphic.h"
#include "engine/gui/Material.h"

namespace engine::gui {

const std::shared_ptr<Material>& StencilMaterial::Get(const std::shared_ptr<Material>& base,
                                                      const StencilSettings& settings) {
    // An expired base_ also locks to null, so baseWasNull_ is what tells a base that has died from
    // a null one that was asked for.
    bool same = made_ && settings_ == settings &&
                (base ? !baseWasNull_ && base_.lock() == base : baseWasNull_);
    if (same) return made_;
    const Material& from = base ? *base : *Graphic::DefaultMaterial();
    made_ = std::make_shared<Material>(from);
    settings.ApplyTo(*made_);
    made_->SetName(from.Name() + " (" + settings.Describe() + ")");
    base_ = base;
    baseWasNull_ = !base;
    settings_ = settings;
    return made_;
}

}  // namespace engine::gui
