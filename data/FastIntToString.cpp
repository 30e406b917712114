/*
 * Looks a number up in a map of ready texts and formats it afresh when it is not there.
 */
#include "data/FastIntToString.h"

#include <unordered_map>

#include "engine/core/Culture.h"

namespace {

constexpr std::int32_t kLowest = -100;
constexpr std::int32_t kHighest = 100;

// Built on first use, in the culture in force then; never changed afterwards.
const std::unordered_map<std::int32_t, std::string>& Cache() {
    // The language runs this initialiser once, even if threads arrive together; later calls only
    // read, so no lock is needed.
    static const std::unordered_map<std::int32_t, std::string> cache = [] {
        std::unordered_map<std::int32_t, std::string> texts;
        for (std::int32_t i = kLowest; i <= kHighest; ++i) texts.emplace(i, engine::Culture::Current().FormatInteger(i));
        return texts;
    }();
    return cache;
}

}  // namespace

std::string FastIntToString::ToStringFast(std::int32_t i) {
    const auto& cache = Cache();
    auto found = cache.find(i);
    // Returned as a copy, so callers may change their text without touching the cache.
    if (found != cache.end()) return found->second;
    return engine::Culture::Current().FormatInteger(i);
}
