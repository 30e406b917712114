#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeNames.h"

// A listener of the message bus: a delegate taking the message's arguments and returning nothing.
// Callback<> takes none; Callback<T>, Callback<T,U> and Callback<T,U,V> take one to three. Two
// callbacks made from the same method of the same object are equal, so a listener added from a
// method is removed by making the same callback again. A callback bound to a component stops
// calling once that component is gone.
template <class... A>
class Callback : public engine::Delegate<void(A...)> {
public:
    using Base = engine::Delegate<void(A...)>;
    using Base::Base;

    Callback() = default;
    Callback(const Base& base) : Base(base) {}

    // A lambda; see engine::Delegate::FromCallable (keep the result to remove it again).
    template <class F>
        requires std::invocable<F&, A...>
    static Callback FromCallable(F&& callable, const engine::Object* owner = nullptr) {
        return Callback(Base::FromCallable(std::forward<F>(callable), owner));
    }
};

// Every text names a callback type in one form: "Callback" without arguments, else
// "Callback<Int32,Int32>".
template <class... A>
struct engine::TypeNameOf<Callback<A...>> {
    static std::string Name() {
        if constexpr (sizeof...(A) == 0) {
            return "Callback";
        } else {
            std::string name = "Callback<";
            ((name += engine::TypeNames::Of<A>(), name += ','), ...);
            name.back() = '>';
            return name;
        }
    }
};
