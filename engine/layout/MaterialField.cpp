/*
 * Builds a new material from a JSON object, member by member, and hands it over only when every
 * member was understood.
 */
#include "engine/layout/MaterialField.h"

#include "data/json/JObject.h"
#include "engine/gui/Shader.h"

namespace engine::layout {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JType;

bool ReadMaterial(std::shared_ptr<gui::Material>& value, const JToken& json) {
    if (json.Type() != JType::Object) return false;
    auto material = std::make_shared<gui::Material>(nullptr);
    for (const JObject::Member& member : static_cast<const JObject&>(json).Members()) {
        const JToken& item = *member.token;
        if (member.name == "shader" && item.Type() == JType::String) {
            material->SetShader(gui::Shader::Register(item.AsString()));
        } else if (gui::Color color; member.name == "color" && ReadColor(color, item)) {
            material->SetColor("_Color", color);
        } else {
            // An unknown name or a badly formed value rejects the whole material: a colour of two
            // numbers ends here.
            return false;
        }
    }
    // Assigned last, so a failed read leaves the field's earlier material in place.
    value = std::move(material);
    return true;
}

}  // namespace engine::layout
