/*
 * Both overloads cast the enumerator to an integer and share one bounded lookup, so each table
 * must list its names in the enumeration's order.
 */
#include "framework/KUtil/FsmSystem.h"

#include <array>

namespace KUtil {

namespace {

template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, std::int32_t index) {
    // The range is checked before indexing: StateID 2 gives "Play", while 7 gives "7".
    if (index < 0 || index >= static_cast<std::int32_t>(N)) return std::to_string(index);
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string FsmSystem::ToString(Transition transition) {
    static constexpr std::array<const char*, 2> names{"NullTransition", "MenuToPlay"};
    return NameOf(names, static_cast<std::int32_t>(transition));
}

std::string FsmSystem::ToString(StateID id) {
    static constexpr std::array<const char*, 5> names{"NullStateID", "Menu", "Play", "Pause", "GameOver"};
    return NameOf(names, static_cast<std::int32_t>(id));
}

}  // namespace KUtil
