#pragma once

#include <cstdint>

namespace engine {

// Identity of a tween: its slot in the tween runner and the serial of the occupant. Serials are never
// reused within the process, so the id of a finished tween (or of an earlier engine's) never resolves
// again.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;  // 0: no tween

    friend bool operator==(const TweenId&, const TweenId&) = default;
};

}  // namespace engine
