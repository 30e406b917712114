#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Raised when a null handle (never set, or its object destroyed) is dereferenced.
class NullHandleError : public std::logic_error {
public:
    NullHandleError() : std::logic_error("The object behind this handle has been destroyed or was never set") {}
};

// A generation-checked reference to an engine object. It owns nothing; it reads as null once the
// object is freed (at the end of the frame of its destruction). Hold handles, never raw pointers,
// across frames. T may be an engine object type or an interface that such objects implement.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) id_ = ToObject(target)->Id();
    }
    template <class U>
        requires(std::convertible_to<U*, T*> && !std::same_as<U, T>)
    Handle(const Handle<U>& other) : id_(other.Id()) {}

    // The object, or null once it is gone.
    T* Get() const {
        Object* object = ResolveObject(id_);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    // Throws NullHandleError when the handle reads as null.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    // Like the engine's object references: every handle that reads as null equals every other one.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static Object* ToObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<Object*>(target);
        }
    }
    T* Checked() const {
        T* target = Get();
        if (!target) throw NullHandleError();
        return target;
    }

    ObjectId id_;
};

// The handle as a handle to U when its object is a U, else a null handle.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& handle) {
    return Handle<U>(dynamic_cast<U*>(handle.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const noexcept {
        return std::hash<engine::ObjectId>{}(handle.Id());
    }
};
