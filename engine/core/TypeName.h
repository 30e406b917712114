#pragma once

#include <string>
#include <typeinfo>

#include "data/json/TypeName.h"

namespace engine {

// The readable name of a type, used in error texts ("listeners have type Callback<Int32,Int32>").
// Fundamental types and std::string have fixed names; any other type reads as its demangled C++ name
// unless the header that declares it specializes TypeNameOf for it (a subsystem naming its own
// delegate types does so next to their declaration, so every user sees the specialization).
template <class T>
struct TypeNameOf {
    static std::string Name();
};

using ZOdirid::Data::Json::DemangledName;

template <class T>
std::string TypeNameOf<T>::Name() {
    const char* fixed = ZOdirid::Data::Json::FixedTypeName(typeid(T));
    return fixed ? std::string(fixed) : DemangledName(typeid(T));
}

template <class T>
std::string TypeName() {
    return TypeNameOf<T>::Name();
}

// The names of several types joined by ",": "Int32,String". Empty for no types.
template <class... T>
std::string TypeNameList() {
    std::string joined;
    ((joined += (joined.empty() ? "" : ",") + TypeName<T>()), ...);
    return joined;
}

}  // namespace engine
