/*
 * Turns a kind into its name by position, so the table must follow the enum's order and grow with
 * it.
 */
#include "data/json/JType.h"

#include <array>

namespace ZOdirid::Data::Json {

std::string_view JTypeName(JType type) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "None", "Null", "Bool", "Number", "String", "Object", "Array",
    };
    // A negative value becomes a huge index and so gives "Unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace ZOdirid::Data::Json
