#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type, used in error texts ("listeners have type Callback<Int32,Int32>").
// Fundamental types and std::string have fixed names; any other type reads as its demangled C++ name
// unless the header that declares it specializes TypeNameOf for it (a subsystem naming its own
// delegate types does so next to their declaration, so every user sees the specialization).
template <class T>
struct TypeNameOf {
    static std::string Name();
};

std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeNameOf<T>::Name() {
    return DemangledName(typeid(T));
}

#define ENGINE_FIXED_TYPE_NAME(type, text)             \
    template <>                                        \
    struct TypeNameOf<type> {                          \
        static std::string Name() { return text; }     \
    };

ENGINE_FIXED_TYPE_NAME(bool, "Boolean")
ENGINE_FIXED_TYPE_NAME(char, "Char")
ENGINE_FIXED_TYPE_NAME(std::int8_t, "SByte")
ENGINE_FIXED_TYPE_NAME(std::uint8_t, "Byte")
ENGINE_FIXED_TYPE_NAME(std::int16_t, "Int16")
ENGINE_FIXED_TYPE_NAME(std::uint16_t, "UInt16")
ENGINE_FIXED_TYPE_NAME(std::int32_t, "Int32")
ENGINE_FIXED_TYPE_NAME(std::uint32_t, "UInt32")
ENGINE_FIXED_TYPE_NAME(std::int64_t, "Int64")
ENGINE_FIXED_TYPE_NAME(std::uint64_t, "UInt64")
ENGINE_FIXED_TYPE_NAME(float, "Single")
ENGINE_FIXED_TYPE_NAME(double, "Double")
ENGINE_FIXED_TYPE_NAME(std::string, "String")

#undef ENGINE_FIXED_TYPE_NAME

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
