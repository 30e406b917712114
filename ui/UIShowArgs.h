#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/AnyArg.h"
#include "engine/core/TypeNames.h"
#include "ui/IUIStackBehaviour.h"
#include "ui/UIShowArgsError.h"

namespace VUI {

// The typed show hooks of screen classes: a screen declares OnUIShowArgs with the parameters it is
// shown with and registers it once, at namespace scope after the class:
//   inline const bool kMyDialogShowArgs = VUI::UIShowArgs::Register(&MyDialog::OnUIShowArgs);
// The stack runs it right after OnUIShow, with the elements of the argument array in order, each
// unpacked by its exact type. Registration happens before main; lookups are by run-time class.
class UIShowArgs {
public:
    using Invoker = std::function<void(IUIStackBehaviour&, const UIArgs&)>;

    template <class Screen, class... Params>
    static bool Register(void (Screen::*method)(Params...)) {
        Add(typeid(Screen), [method](IUIStackBehaviour& behaviour, const UIArgs& args) {
            const std::string screen = engine::TypeNames::Of<Screen>();
            if (args.size() != sizeof...(Params))
                throw UIShowArgsError("OnUIShowArgs of " + screen + " takes " + std::to_string(sizeof...(Params)) +
                                      " arguments, but " + std::to_string(args.size()) + " were passed");
            Call(dynamic_cast<Screen&>(behaviour), method, args, screen, std::index_sequence_for<Params...>{});
        });
        return true;
    }
    // Runs the behaviour's registered hook; a class without one hears nothing.
    static void Invoke(IUIStackBehaviour& behaviour, const UIArgs& args);

private:
    static void Add(std::type_index screen, Invoker invoker);

    template <class Screen, class... Params, std::size_t... I>
    static void Call(Screen& screen, void (Screen::*method)(Params...), const UIArgs& args,
                     const std::string& name, std::index_sequence<I...>) {
        (screen.*method)(Arg<std::remove_cvref_t<Params>>(args, I, name)...);
    }
    template <class T>
    static const T& Arg(const UIArgs& args, std::size_t index, const std::string& screen) {
        if (const T* held = std::any_cast<T>(&args[index])) return *held;
        throw UIShowArgsError("OnUIShowArgs of " + screen + ", argument " + std::to_string(index + 1) + ": " +
                              engine::AnyTypeMismatch(args[index], engine::TypeName<T>()));
    }
};

}  // namespace VUI
