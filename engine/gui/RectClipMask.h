#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/HitFilter.h"
#include "engine/gui/Rect.h"

namespace engine::gui {

class LayoutRect;

// Clips the graphics of its object and of everything beneath it to its layout rectangle: what lies
// outside is neither drawn nor hit. Masks inside masks clip to the overlap. A turned or perspective
// rectangle clips to the frame pixels its corners span.
class RectClipMask final : public Behaviour, public HitFilter {
public:
    // The fields a layout file can set (none).
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // The rectangle in the space of the nearest canvas (its own rectangle without a canvas above).
    Rect CanvasRect() const;
    bool AcceptsHit(Vec2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine::gui
