#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/HitFilter.h"
#include "engine/gui/StencilMaterial.h"

namespace engine::gui {

class Graphic;
class Material;

// Shows the graphics beneath its object only where its object's graphic draws (every pixel it
// covers with any opacity), through the frame's stencil; the graphic itself is drawn too unless
// told not to. Masks inside masks show the overlap, up to eight beneath one sorting canvas. A
// point outside its rectangle hits nothing beneath it. Without a graphic it masks nothing.
class Mask final : public Behaviour, public HitFilter {
public:
    // A layout file may not place one on a node without a graphic.
    using RequiredSibling = Graphic;

    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    // The graphic on its own object, or null.
    Graphic* GetGraphic() const;
    // Active, enabled and with a graphic.
    bool MaskEnabled() const;

    // What its graphic draws with to write its shape, depth being the masks above this one, and
    // what it is drawn with again after everything beneath it, to take the shape out.
    const std::shared_ptr<Material>& WriteMaterial(const std::shared_ptr<Material>& base, int depth);
    const std::shared_ptr<Material>& ClearMaterial(const std::shared_ptr<Material>& base, int depth);

    bool AcceptsHit(Vec2 screenPoint, const Camera* eventCamera) const override;

private:
    bool showMaskGraphic_ = true;
    StencilMaterial write_;
    StencilMaterial clear_;
};

}  // namespace engine::gui
