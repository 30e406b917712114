#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class Sig>
class MulticastDelegate;

// An ordered list of delegates. The list itself is immutable and shared: adding or removing makes a
// new list, so copying a MulticastDelegate (a queued message capturing its listeners) never
// allocates, and listeners added or removed during an invocation do not change that invocation.
// Invocation calls every listener in the order of addition and skips those whose target is gone;
// an exception from a listener leaves Invoke and the later listeners do not run.
template <class... A>
class MulticastDelegate<void(A...)> {
public:
    using Listener = Delegate<void(A...)>;

    MulticastDelegate() = default;
    MulticastDelegate(Listener listener) { Add(std::move(listener)); }

    // Appends the listener (an empty delegate is ignored). Adding one twice makes it run twice.
    void Add(Listener listener) {
        if (listener.IsEmpty()) return;
        auto next = list_ ? std::make_shared<std::vector<Listener>>(*list_) : std::make_shared<std::vector<Listener>>();
        next->push_back(std::move(listener));
        list_ = std::move(next);
    }
    // Appends a callable and returns the delegate that removes it again. With an owner, it is
    // skipped once the owner is freed.
    template <class F>
        requires(!std::same_as<std::decay_t<F>, Listener> && std::invocable<F&, A...>)
    Listener Add(F&& callable, const Object* owner = nullptr) {
        Listener listener = Listener::FromCallable(std::forward<F>(callable), owner);
        Add(listener);
        return listener;
    }
    // Removes the last occurrence of an equal listener; returns false when there is none.
    bool Remove(const Listener& listener) {
        if (!list_) return false;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == listener) {
                auto next = std::make_shared<std::vector<Listener>>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }
    void Clear() { list_.reset(); }

    bool IsEmpty() const { return !list_; }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    bool Contains(const Listener& listener) const {
        if (!list_) return false;
        for (const Listener& l : *list_)
            if (l == listener) return true;
        return false;
    }
    // The listeners in order of addition (a snapshot: later changes make a new list).
    const std::vector<Listener>& Listeners() const {
        static const std::vector<Listener> none;
        return list_ ? *list_ : none;
    }

    void Invoke(A... args) const {
        std::shared_ptr<const std::vector<Listener>> list = list_;
        if (!list) return;
        for (const Listener& listener : *list)
            if (listener.IsAlive()) listener(args...);
    }
    void operator()(A... args) const { Invoke(std::forward<A>(args)...); }

    // Equal when both hold equal listeners in the same order.
    friend bool operator==(const MulticastDelegate& a, const MulticastDelegate& b) {
        return a.list_ == b.list_ || a.Listeners() == b.Listeners();
    }

private:
    std::shared_ptr<const std::vector<Listener>> list_;
};

}  // namespace engine
