/*
 * Stores the typed show hooks by screen class and runs the matching one.
 */
#include "ui/UIShowArgs.h"

#include <unordered_map>

namespace VUI {
namespace {

std::unordered_map<std::type_index, UIShowArgs::Invoker>& Hooks() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::unordered_map<std::type_index, UIShowArgs::Invoker> hooks;
    return hooks;
}

}  // namespace

void UIShowArgs::Add(std::type_index screen, Invoker invoker) { Hooks()[screen] = std::move(invoker); }

void UIShowArgs::Invoke(IUIStackBehaviour& behaviour, const UIArgs& args) {
    // The match is on the exact run-time class, so a class derived from a registered screen needs
    // its own registration.
    auto found = Hooks().find(typeid(behaviour));
    if (found != Hooks().end()) found->second(behaviour, args);
}

}  // namespace VUI
