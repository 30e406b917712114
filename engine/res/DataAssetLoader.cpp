/*
 * Parses the text of a data asset as a JSON object and has JsonFields write its members into the
 * object, turning parse failures into AssetLoadError.
 */
#include "engine/res/DataAssetLoader.h"

#include <string>

#include "data/json/JObject.h"
#include "data/json/JsonException.h"
#include "engine/io/Utf8Text.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/JsonFields.h"

namespace engine::res {

void DataAssetLoader::Fill(void* object, const std::vector<ZOdirid::Data::Json::FieldInfo>& fields,
                           const AssetSource& source) {
    const std::string where = "The asset \"" + source.path + "\" (" + source.origin + ")";
    ZOdirid::Data::Json::JObjectPtr members;
    try {
        members = ZOdirid::Data::Json::JObject::Parse(io::Utf8Text::FromBytes(source.bytes));
    } catch (const ZOdirid::Data::Json::JsonException& e) {
        throw AssetLoadError(where + " is not valid JSON: " + e.what());
    }
    if (!members) throw AssetLoadError(where + " is not a JSON object");
    // A bad member throws after earlier ones were already set; the loader made by Register then
    // drops the half-filled object as the exception passes.
    JsonFields::Fill(object, fields, *members, where);
}

}  // namespace engine::res
