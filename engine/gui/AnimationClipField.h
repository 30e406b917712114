#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/gui/AnimationClip.h"

namespace engine::gui {

// A clip in a layout file: {"name": "Correct", "length": 0.5, "loop": false}; a name and a length
// of at least 0 are required.
const ZOdirid::Data::Json::FieldType& AnimationClipFieldType();

}  // namespace engine::gui

template <>
struct ZOdirid::Data::Json::FieldTypeOf<std::shared_ptr<engine::gui::AnimationClip>> {
    static const FieldType& Get() { return engine::gui::AnimationClipFieldType(); }
};
