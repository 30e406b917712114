#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "data/json/JToken.h"
#include "engine/gui/Material.h"
#include "engine/layout/ValueFields.h"

namespace engine::layout {

// A material written in place: {"shader": "Unlit/Transparent", "color": [r, g, b, a]}, both members
// optional; the colour is the "_Color" property. Copies of a template share it, as a shared material.
bool ReadMaterial(std::shared_ptr<gui::Material>& value, const ZOdirid::Data::Json::JToken& json);

}  // namespace engine::layout

template <>
struct ZOdirid::Data::Json::FieldTypeOf<std::shared_ptr<engine::gui::Material>> {
    static const FieldType& Get() {
        static const ::engine::layout::ValueFieldType<std::shared_ptr<engine::gui::Material>> custom(
            &::engine::layout::ReadMaterial);
        static const FieldType type = ::engine::layout::CustomKind("Material", custom);
        return type;
    }
};
