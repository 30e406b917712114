#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/core/TypeNames.h"

namespace Brakel {

// A type as a value, for the framework's operations that take a type at run time; it may be null.
class Type {
public:
    Type() = default;
    Type(std::nullptr_t) {}

    template <class U>
    static Type Of() {
        return Type(typeid(U), &engine::TypeNames::Of<U>, &ThrowPointer<U>);
    }

    bool IsNull() const { return info_ == nullptr; }
    // The type itself; only for a type that is not null.
    const std::type_info& Info() const { return *info_; }
    // The dotted full name (namespaces and enclosing classes included).
    std::string FullName() const { return name_ ? name_() : std::string(); }

    // True when a pointer to this type converts to a pointer to Base: Base is the type itself or
    // one of its public, unambiguous bases. Only the run-time form needs it; the check rides on the
    // handler matching of an exception, the one place where C++ compares class bases at run time.
    template <class Base>
    bool Is() const {
        if (!throwPointer_) return false;
        try {
            throwPointer_();
        } catch (Base*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    friend bool operator==(const Type& a, const Type& b) {
        if (!a.info_ || !b.info_) return a.info_ == b.info_;
        return *a.info_ == *b.info_;
    }

private:
    Type(const std::type_info& info, std::string (*name)(), void (*throwPointer)())
        : info_(&info), name_(name), throwPointer_(throwPointer) {}

    template <class U>
    [[noreturn]] static void ThrowPointer() {
        throw static_cast<U*>(nullptr);
    }

    const std::type_info* info_ = nullptr;
    std::string (*name_)() = nullptr;
    void (*throwPointer_)() = nullptr;
};

}  // namespace Brakel
