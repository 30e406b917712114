#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Vec.h"
#include "engine/gui/RawImage.h"
#include "engine/core/TypeNames.h"

// A raw image that can be put back to a size of its own, whatever its anchors stretched it to.
class RawImagePot : public engine::gui::RawImage {
public:
    engine::Vec2 OriginSize{100, 100};

    // Collapses the anchors to their minimum and sizes the rectangle to OriginSize; nothing without
    // a layout rectangle.
    void SetOriginSize();

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
};

FK_TYPE_NAME(RawImagePot, "RawImagePot")
