#pragma once

namespace ZOdirid::Data::Json {

class MappedType;

// How a type reads from a JSON array.
struct ArrayMetadata {
    // A list's element type; none for other types.
    const MappedType* ElementType = nullptr;
    bool IsArray = false;
    bool IsList = false;
};

}  // namespace ZOdirid::Data::Json
