/*
 * Lets layout files describe animation clips: a reader turns a JSON object into a shared clip, and
 * a field type built once wraps that reader.
 */
#include "engine/gui/AnimationClipField.h"

#include "data/json/JToken.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {

namespace {

bool ReadClip(std::shared_ptr<AnimationClip>& clip, const ZOdirid::Data::Json::JToken& json) {
    if (!json.IsObject()) return false;
    const auto name = json["name"];
    const float seconds = json["length"]->OptFloat(-1);
    // A length that falls back to -1 is refused here, and the negated comparison refuses NaN too.
    // The clip is left untouched on failure.
    if (name->Type() != ZOdirid::Data::Json::JType::String || !(seconds >= 0)) return false;
    clip = std::make_shared<AnimationClip>(name->AsString(), seconds, json["loop"]->OptBool(false));
    return true;
}

}  // namespace

const ZOdirid::Data::Json::FieldType& AnimationClipFieldType() {
    static const layout::ValueFieldType<std::shared_ptr<AnimationClip>> custom(&ReadClip);
    static const ZOdirid::Data::Json::FieldType type = layout::CustomKind("AnimationClip", custom);
    return type;
}

}  // namespace engine::gui
