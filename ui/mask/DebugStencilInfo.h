#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/StencilSettings.h"

namespace engine::gui {
class Material;
}

// Shows, for inspection, the stencil settings of the material its object's graphic draws with once
// masks are applied, and the graphic's stencil depth. Every field is an output.
class DebugStencilInfo : public engine::Behaviour {
public:
    std::shared_ptr<engine::gui::Material> mat;
    engine::gui::CompareFunction comp = engine::gui::CompareFunction::Disabled;
    float compF = 0;
    std::string matName;
    float stencil = 0;
    engine::gui::StencilOp pass = engine::gui::StencilOp::Keep;
    float passF = 0;
    float w = 0;
    float r = 0;
    std::int32_t stencil_Calc = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

protected:
    void OnUpdate() override;
};

FK_TYPE_NAME(DebugStencilInfo, "DebugStencilInfo")
