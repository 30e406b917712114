#pragma once

#include <string>

#include "framework/Type.h"

namespace Brakel {

class Utility {
public:
    class Text {
    public:
        // The owner type's full name when name is empty, else "{full name}.{name}". A null type
        // throws BrakelException "Type is invalid.".
        static std::string GetFullName(const Type& type, const std::string& name);
        template <class T>
        static std::string GetFullName(const std::string& name) {
            return GetFullName(Type::Of<T>(), name);
        }
    };
};

}  // namespace Brakel
