#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/gui/Graphic.h"
#include "engine/core/TypeNames.h"

// An invisible click blocker: a graphic that draws nothing but takes pointer hits over its rectangle.
class Empty4Raycast : public engine::gui::Graphic {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { Graphic::Fields(v); }

protected:
    void PopulateMesh(engine::gui::MeshBuilder& mesh) override { (void)mesh; }
};

FK_TYPE_NAME(Empty4Raycast, "Empty4Raycast")
