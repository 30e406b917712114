#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::gui {

// The named sorting layers, in drawing order (a later layer draws above an earlier one). "Default"
// always exists; a name that was never defined sorts as "Default".
class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    // Replaces the list; "Default" is put first unless the list places it. Duplicate names throw
    // std::invalid_argument.
    static void Define(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static bool Exists(std::string_view name);
    // The layer's place in the drawing order.
    static int Order(std::string_view name);
};

}  // namespace engine::gui
