/*
 * Lets layout fields hold a LanguageEnum: ReadLanguage turns the JSON text into a member, and the
 * FieldTypeOf specialization hands that reader to the field system.
 */
#pragma once

#include <optional>

#include "data/json/FieldVisitor.h"
#include "data/json/JToken.h"
#include "data/localization/LanguageEnum.h"
#include "engine/layout/ValueFields.h"

namespace ZOdirid::Localization {

// A language in a layout file: its member name, in its exact case ("zht").
inline bool ReadLanguage(LanguageEnum& language, const ZOdirid::Data::Json::JToken& json) {
    if (json.Type() != ZOdirid::Data::Json::JType::String) return false;
    const std::optional<LanguageEnum> parsed = ParseLanguage(json.AsString(), false);
    if (!parsed) return false;
    // Written only after a successful parse: "EN" or a JSON number returns false and leaves the
    // old value.
    language = *parsed;
    return true;
}

}  // namespace ZOdirid::Localization

template <>
struct ZOdirid::Data::Json::FieldTypeOf<ZOdirid::Localization::LanguageEnum> {
    static const FieldType& Get() {
        // Both objects are built on first use and kept; custom comes first because type is made
        // from it.
        static const ::engine::layout::ValueFieldType<ZOdirid::Localization::LanguageEnum> custom(
            &ZOdirid::Localization::ReadLanguage);
        static const FieldType type = ::engine::layout::CustomKind("LanguageEnum", custom);
        return type;
    }
};
