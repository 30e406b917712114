/*
 * Keeps one process-wide list of reset functions and calls them in order of registration. The list
 * is not emptied by a run, so the same functions serve each later engine too.
 */
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Built on first use, so a StaticReset object at namespace scope can register during static
// initialisation.
std::vector<StaticReset::Function>& Registered() {
    static std::vector<StaticReset::Function> functions;
    return functions;
}
}  // namespace

void StaticReset::Register(Function reset) {
    std::vector<Function>& functions = Registered();
    if (reset && std::find(functions.begin(), functions.end(), reset) == functions.end()) functions.push_back(reset);
}

void StaticReset::RunAll() {
    // By index: a reset may register another.
    std::vector<Function>& functions = Registered();
    for (std::size_t i = 0; i < functions.size(); ++i) functions[i]();
}

}  // namespace engine
