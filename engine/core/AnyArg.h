#pragma once

#include <any>
#include <stdexcept>
#include <string>

#include "engine/core/TypeName.h"

namespace engine {

// Raised when an argument of any type holds another type than the one asked for.
class AnyTypeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

std::string AnyTypeMismatch(const std::any& value, const std::string& expected);

// Unpacks an argument of any type by its exact type; another type (or none) throws AnyTypeError
// naming both types.
template <class T>
const T& AnyAs(const std::any& value) {
    if (const T* held = std::any_cast<T>(&value)) return *held;
    throw AnyTypeError(AnyTypeMismatch(value, TypeName<T>()));
}

}  // namespace engine
