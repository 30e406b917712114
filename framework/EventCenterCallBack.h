#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeNames.h"

// A listener of the event centre: a delegate taking zero to five arguments and returning nothing.
template <class... A>
    requires(sizeof...(A) <= 5)
class CallBack : public engine::Delegate<void(A...)> {
public:
    using Base = engine::Delegate<void(A...)>;
    using Base::Base;

    CallBack() = default;
    CallBack(const Base& base) : Base(base) {}

    // A lambda; keep the result to remove it again.
    template <class F>
    static CallBack FromCallable(F&& callable, const engine::Object* owner = nullptr) {
        return CallBack(Base::FromCallable(std::forward<F>(callable), owner));
    }
};

// "CallBack" without arguments, else "CallBack<Int32,String>".
template <class... A>
struct engine::TypeNameOf<CallBack<A...>> {
    static std::string Name() {
        if constexpr (sizeof...(A) == 0) {
            return "CallBack";
        } else {
            std::string name = "CallBack<";
            ((name += engine::TypeNames::Of<A>(), name += ','), ...);
            name.back() = '>';
            return name;
        }
    }
};
