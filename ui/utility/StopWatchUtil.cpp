/*
 * Times the code between a Start and a Stop of the same name. The running stopwatches live in one
 * map shared by all callers, so a name can be in use only once at a time.
 */
#include "ui/utility/StopWatchUtil.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace OrloUtility {
namespace {

// The running stopwatches by name.
std::map<std::string, engine::Stopwatch, std::less<>> watchs;

void ResetWatches() { watchs.clear(); }
engine::StaticReset resetWatches{&ResetWatches};

}  // namespace

void StopWatchUtil::Start(std::string_view name) {
    // emplace leaves an existing entry untouched, so a repeated Start throws without disturbing
    // the timing under way.
    if (!watchs.emplace(std::string(name), engine::Stopwatch::StartNew()).second)
        throw std::invalid_argument("StopWatchUtil.Start: the stopwatch \"" + std::string(name) + "\" is already running");
}

void StopWatchUtil::Stop(std::string_view name) {
    auto found = watchs.find(name);
    if (found == watchs.end())
        throw std::out_of_range("StopWatchUtil.Stop: no stopwatch \"" + std::string(name) + "\" is running");
    // The time is read before the erase, which destroys the stopwatch.
    engine::Log::Info(std::string(name) + " : " + std::to_string(found->second.ElapsedMilliseconds()));
    found->second.Stop();
    watchs.erase(found);
}

}  // namespace OrloUtility
