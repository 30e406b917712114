#pragma once

#include <string>
#include <string_view>

#include "engine/core/Stopwatch.h"

namespace OrloUtility {

// Named stopwatches for timing code paths: Stop logs how long the named one ran.
class StopWatchUtil {
public:
    StopWatchUtil() = delete;

    // A name already running throws std::invalid_argument.
    static void Start(std::string_view name);
    // Logs "<name> : <whole milliseconds>" and forgets the stopwatch. A name not running throws
    // std::out_of_range.
    static void Stop(std::string_view name);
};

}  // namespace OrloUtility
