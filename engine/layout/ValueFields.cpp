/*
 * Reads vectors, rectangles and colours from JSON arrays, with all checks in ReadFloats. Each
 * reader fills a local array and assigns its target only after the whole array has passed, so a
 * rejected value leaves the field as it was.
 */
#include "engine/layout/ValueFields.h"

#include <cmath>
#include <cstddef>

#include "data/json/JArray.h"

namespace engine::layout {

namespace {

using ZOdirid::Data::Json::JArray;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JType;

// The numbers of an array of minCount to maxCount finite numbers that fit a float.
bool ReadFloats(const JToken& json, std::size_t minCount, std::size_t maxCount, float* out) {
    if (json.Type() != JType::Array) return false;
    const auto& items = static_cast<const JArray&>(json);
    const auto count = static_cast<std::size_t>(items.Count());
    // Also keeps the writes below inside the caller's array, which has room for maxCount floats.
    if (count < minCount || count > maxCount) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const JToken& item = *items.TokenAt(i);
        if (item.Type() != JType::Number) return false;
        const float value = item.AsFloat();
        // Catches a number that became infinite as a float.
        if (!std::isfinite(value)) return false;
        // A later item can still fail with earlier ones already stored, so out must not be the
        // field itself.
        out[i] = value;
    }
    return true;
}

}  // namespace

bool ReadVec2(Vec2& value, const JToken& json) {
    float v[2];
    if (!ReadFloats(json, 2, 2, v)) return false;
    value = {v[0], v[1]};
    return true;
}

bool ReadVec3(Vec3& value, const JToken& json) {
    float v[3];
    if (!ReadFloats(json, 3, 3, v)) return false;
    value = {v[0], v[1], v[2]};
    return true;
}

bool ReadVec4(gui::Vec4& value, const JToken& json) {
    float v[4];
    if (!ReadFloats(json, 4, 4, v)) return false;
    value = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadRect(gui::Rect& value, const JToken& json) {
    float v[4];
    if (!ReadFloats(json, 4, 4, v)) return false;
    value = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadColor(gui::Color& value, const JToken& json) {
    // Alpha starts at 1 for the short form: [1, 0.5, 0] overwrites the first three only and gives
    // (1, 0.5, 0, 1).
    float v[4] = {0, 0, 0, 1};
    if (!ReadFloats(json, 3, 4, v)) return false;
    value = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace engine::layout
