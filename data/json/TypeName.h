#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace ZOdirid::Data::Json {

// The C++ name of a type ("short", "ZOdirid::Data::Json::JToken").
std::string DemangledName(const std::type_info& type);

// The fixed name of a fundamental type or of std::string ("Int16", "Char", "String"); null for others.
const char* FixedTypeName(const std::type_info& type);

// A C++ name with every "::" written as ".".
std::string DottedName(std::string_view name);

// The name a type has in the game's error texts: its fixed name, else its dotted C++ name
// ("Int16", "ZOdirid.Data.Json.JToken").
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace ZOdirid::Data::Json
