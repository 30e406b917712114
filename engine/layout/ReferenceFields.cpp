/*
 * Reads a font field from JSON: null clears the font, a string is looked up by name, and anything
 * else leaves it unchanged.
 */
#include "engine/layout/ReferenceFields.h"

#include "engine/render/Fonts.h"

namespace engine::layout {

bool ReadFont(std::shared_ptr<gui::Font>& font, const ZOdirid::Data::Json::JToken& json) {
    if (json.Type() == ZOdirid::Data::Json::JType::Null) {
        font = nullptr;
        return true;
    }
    if (json.Type() != ZOdirid::Data::Json::JType::String) return false;
    font = render::Fonts::Named(json.AsString());
    return true;
}

}  // namespace engine::layout
