#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Rect.h"
#include "engine/core/TypeNames.h"

namespace engine::gui {
class RectClipMask;
}

// Shows, for inspection, the clip rectangle of a rectangular clip mask in its canvas's space.
class DebugRectClipMask : public engine::Behaviour {
public:
    engine::Handle<engine::gui::RectClipMask> Mask;  // when unset, the one on its own object
    engine::gui::Rect MaskRect;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnUpdate() override;
};

FK_TYPE_NAME(DebugRectClipMask, "DebugRectClipMask")
