#pragma once

#include <string_view>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "data/json/JObject.h"

namespace engine::res {

// Sets declared fields from the members of a JSON object: the one place that maps JSON values onto
// FieldVisitor fields, for data assets and, later, components in layout files.
class JsonFields {
public:
    // Each member sets the field of its name; fields without a member keep their value. An unknown
    // member or a value that does not fit the field's type throws AssetLoadError with a text that
    // begins with `where` and names the field (and the item of a list).
    static void Fill(void* object, const std::vector<ZOdirid::Data::Json::FieldInfo>& fields,
                     const ZOdirid::Data::Json::JObject& members, std::string_view where);
};

}  // namespace engine::res
