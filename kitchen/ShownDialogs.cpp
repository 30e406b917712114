/*
 * Records opened dialogs in one list shared by the whole program, emptied by Clear or by the
 * engine's static reset.
 */
#include "kitchen/ShownDialogs.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

std::vector<ShownDialogs::Shown> shown;
const engine::StaticReset resetShown{[] { shown.clear(); }};

}  // namespace

void ShownDialogs::Add(std::string dialog, std::string argument) {
    shown.push_back({std::move(dialog), std::move(argument)});
}

// Returns the live list, so a later Add or Clear changes what the caller sees.
const std::vector<ShownDialogs::Shown>& ShownDialogs::All() { return shown; }

void ShownDialogs::Clear() { shown.clear(); }
