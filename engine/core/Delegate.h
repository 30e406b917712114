#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

template <class Sig>
class Delegate;

// A callable reference: a target, a method identity and an invoker. Two delegates made from the same
// method of the same object compare equal, so lists of listeners can remove by equality. A delegate
// whose target is an engine object (or that is bound to an owner object) stops calling once that
// object is freed: it reads as not alive, and calling it does nothing and returns R{}.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // A method of an object. The target may be any class; engine objects are checked for liveness.
    template <class T, class C>
        requires std::derived_from<T, C>
    Delegate(T* target, R (C::*method)(A...)) {
        BindMethod<C>(target, method, LivenessOf(target));
    }
    template <class T, class C>
        requires std::derived_from<T, C>
    Delegate(const T* target, R (C::*method)(A...) const) {
        BindMethod<const C>(target, method, LivenessOf(target));
    }

    // A free or static function; equal to every other delegate of the same function.
    Delegate(R (*function)(A...)) {
        if (!function) return;
        static_assert(sizeof(function) <= sizeof(Method));
        std::memcpy(method_.data(), &function, sizeof(function));
        invoker_ = &InvokeFunction;
    }

    // A callable (a lambda). Each call makes a new identity: the result equals only its own copies,
    // so keep it to remove the callable again. With an owner, it stops calling once the owner is freed.
    template <class F>
        requires std::invocable<F&, A...>
    static Delegate FromCallable(F&& callable, const Object* owner = nullptr) {
        using Stored = std::decay_t<F>;
        Delegate d;
        d.callable_ = std::make_shared<Stored>(std::forward<F>(callable));
        d.invoker_ = &InvokeCallable<Stored>;
        if (owner) d.targetId_ = owner->Id();
        return d;
    }

    // Calls the target. Throws std::bad_function_call when empty; does nothing when the target is gone.
    R operator()(A... args) const {
        if (!invoker_) throw std::bad_function_call();
        if (!IsAlive()) return R();
        return invoker_(*this, std::forward<A>(args)...);
    }

    bool IsEmpty() const { return invoker_ == nullptr; }
    explicit operator bool() const { return invoker_ != nullptr; }
    // False once the engine object it is bound to is freed; true for unbound targets.
    bool IsAlive() const { return targetId_.IsNull() || ResolveObject(targetId_) != nullptr; }
    // The object whose method this is, or null for functions and callables.
    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.invoker_ == b.invoker_ && a.target_ == b.target_ && a.targetId_ == b.targetId_ &&
               a.method_ == b.method_ && a.callable_ == b.callable_;
    }

    // The readable name of this delegate type, for error texts (see TypeNameOf).
    static std::string TypeName() { return engine::TypeName<Delegate>(); }

private:
    using Invoker = R (*)(const Delegate&, A...);
    // Large enough for a pointer to member function of a class without virtual bases.
    using Method = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class T>
    static ObjectId LivenessOf(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target ? target->Id() : ObjectId{};
        } else {
            return {};
        }
    }

    template <class C, class T, class M>
    void BindMethod(T* target, M method, ObjectId liveness) {
        static_assert(sizeof(M) <= sizeof(Method), "methods of classes with virtual bases are not supported");
        if (!target || !method) return;
        C* self = target;
        target_ = const_cast<std::remove_const_t<C>*>(self);
        targetId_ = liveness;
        std::memcpy(method_.data(), &method, sizeof(M));
        invoker_ = &InvokeMethod<C, M>;
    }

    template <class C, class M>
    static R InvokeMethod(const Delegate& d, A... args) {
        M method;
        std::memcpy(&method, d.method_.data(), sizeof(M));
        return (static_cast<C*>(d.target_)->*method)(std::forward<A>(args)...);
    }
    static R InvokeFunction(const Delegate& d, A... args) {
        R (*function)(A...);
        std::memcpy(&function, d.method_.data(), sizeof(function));
        return function(std::forward<A>(args)...);
    }
    template <class F>
    static R InvokeCallable(const Delegate& d, A... args) {
        return (*static_cast<F*>(d.callable_.get()))(std::forward<A>(args)...);
    }

    Invoker invoker_ = nullptr;
    void* target_ = nullptr;
    ObjectId targetId_;
    Method method_{};
    std::shared_ptr<void> callable_;
};

}  // namespace engine
