/*
 * Hands out the stencil-writing and stencil-clearing materials for a graphic's shape, and filters
 * hits by the object's rectangle while the mask is in force.
 */
#include "engine/gui/Mask.h"

#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutRect.h"

namespace engine::gui {

Graphic* Mask::GetGraphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    const Graphic* graphic = GetGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsEnabledSelf();
}

const std::shared_ptr<Material>& Mask::WriteMaterial(const std::shared_ptr<Material>& base, int depth) {
    return write_.Get(base, StencilSettings::MaskWrite(depth, showMaskGraphic_));
}

const std::shared_ptr<Material>& Mask::ClearMaterial(const std::shared_ptr<Material>& base, int depth) {
    return clear_.Get(base, StencilSettings::MaskClear(depth));
}

// A mask that is off lets a point through, as does one whose object has no layout rectangle; the
// test looks at the rectangle, not at the graphic's pixels.
bool Mask::AcceptsHit(Vec2 screenPoint, const Camera* eventCamera) const {
    if (!MaskEnabled()) return true;
    const LayoutRect* rect = LayoutRect::Of(Owner());
    return !rect || rect->ContainsScreenPoint(screenPoint, eventCamera);
}

void Mask::Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

}  // namespace engine::gui
