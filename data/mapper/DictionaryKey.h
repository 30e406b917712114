#pragma once

#include <string>
#include <string_view>

#include "data/mapper/MappedType.h"

namespace ZOdirid::Data::Json {

// Dictionary keys as JSON member names: a string is itself, an integer its decimal text, an
// enumeration its member name (when it names its members) or its number.
class DictionaryKey {
public:
    static std::string Text(const MappedType& key_type, const void* key);
    // Sets key from a member name. Integers are read with the current culture; an enumeration
    // takes a member name (case-sensitive) or a number. Text that is no such key throws
    // std::invalid_argument, a number outside the type's range std::overflow_error.
    static void Set(const MappedType& key_type, std::string_view name, void* key);
};

}  // namespace ZOdirid::Data::Json
