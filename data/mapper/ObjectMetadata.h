#pragma once

#include <functional>
#include <map>
#include <string>

#include "data/mapper/PropertyMetadata.h"

namespace ZOdirid::Data::Json {

class MappedType;

// How a type reads from a JSON object.
struct ObjectMetadata {
    // A dictionary's value type; none for other types.
    const MappedType* ElementType = nullptr;
    bool IsDictionary = false;
    // The members by name.
    std::map<std::string, PropertyMetadata, std::less<>> Properties;
};

}  // namespace ZOdirid::Data::Json
