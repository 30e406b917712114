#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "data/json/JObject.h"

namespace engine::res {

// Sets declared fields from the members of a JSON object: the one place that maps JSON values onto
// FieldVisitor fields, for data assets and components in layout files.
class JsonFields {
public:
    // Each member sets the field of its name; fields without a member keep their value. An unknown
    // member or a value that does not fit the field's type throws AssetLoadError with a text that
    // begins with `where` and names the field (and the item of a list).
    static void Fill(void* object, const std::vector<ZOdirid::Data::Json::FieldInfo>& fields,
                     const ZOdirid::Data::Json::JObject& members, std::string_view where);
    // Sets one field from a JSON value, with the errors of Fill.
    static void Set(void* object, const ZOdirid::Data::Json::FieldInfo& field, const ZOdirid::Data::Json::JToken& value,
                    std::string_view where);
    // What a JSON value is, as the error texts say it: "a string", "the number 3".
    static std::string Describe(const ZOdirid::Data::Json::JToken& value);
};

}  // namespace engine::res
