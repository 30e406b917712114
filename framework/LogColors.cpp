/*
 * Uses the colour's value as an index, so the table must keep the enumeration's order.
 */
#include "framework/LogColors.h"

#include <array>
#include <string_view>

#include "engine/core/Culture.h"

std::string ToString(LogColors color) {
    static constexpr std::array<std::string_view, 21> kNames{
        "aqua",  "black",  "blue",   "brown",  "cyan",   "darkblue", "fuchsia", "green", "grey",  "lightblue", "lime",
        "magenta", "maroon", "navy", "olive", "purple", "red",      "silver",  "teal",  "white", "yellow",
    };
    // A negative value turns into a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(color);
    if (index < kNames.size()) return std::string(kNames[index]);
    return engine::Culture::Invariant().FormatInteger(static_cast<int>(color));
}
