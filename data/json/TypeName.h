#pragma once

#include <string>
#include <typeinfo>

namespace ZOdirid::Data::Json {

// The full C++ name of a type, for error texts ("short", "ZOdirid::Data::Json::JToken").
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace ZOdirid::Data::Json
