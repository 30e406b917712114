/*
 * Lets layout files hold LayerCullData values by registering ReadLayerCullData as the reader of a
 * custom field kind. The reader is strict, so a misspelt member makes the read fail instead of
 * silently leaving a 0.
 */
#include "ui/utility/LayerCullData.h"

#include <optional>

#include "data/json/JToken.h"
#include "engine/layout/ValueFields.h"

namespace OrloUtility {
namespace {

using ZOdirid::Data::Json::JToken;

// Each member may be left out (0); any other member, or a value that is not a 32-bit integer, fails.
bool ReadLayerCullData(LayerCullData& value, const JToken& json) {
    if (!json.IsObject()) return false;
    // Filled first and copied to value only at the end, so a failed read leaves value untouched.
    LayerCullData read;
    int known = 0;
    for (auto [name, target] : {std::pair{"Layer", &read.Layer}, std::pair{"Distance", &read.Distance}}) {
        auto member = json[name];
        if (!member || !member->IsValid()) continue;
        std::optional<std::int32_t> number = member->IsNumber() ? member->GetInt() : std::nullopt;
        if (!number) return false;
        *target = *number;
        ++known;
    }
    // Members that were not recognised show up as a difference in count: {"Layer": 8, "Depth": 50}
    // has 2 members but known is 1, so it fails.
    if (json.Count() != known) return false;
    value = read;
    return true;
}

}  // namespace
}  // namespace OrloUtility

const ZOdirid::Data::Json::FieldType& ZOdirid::Data::Json::FieldTypeOf<OrloUtility::LayerCullData>::Get() {
    // Both are static because the returned reference must outlive the call; custom comes first
    // since type is made from it.
    static const engine::layout::ValueFieldType<OrloUtility::LayerCullData> custom(&OrloUtility::ReadLayerCullData);
    static const FieldType type = engine::layout::CustomKind("LayerCullData", custom);
    return type;
}
