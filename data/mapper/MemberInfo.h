#pragma once

#include <functional>
#include <string>

namespace ZOdirid::Data::Json {

class MappedType;

// One member of a record as the object mapper writes and reads it: a field, or a property with a
// getter, a setter or both. Static members ignore the object they are given.
struct MemberInfo {
    std::string name;
    bool is_field = false;
    const MappedType* type = nullptr;
    // Calls use with the member's value; empty for a property that cannot be read.
    std::function<void(const void* object, const std::function<void(const void*)>& use)> get;
    // Calls fill with where the member's new value goes (for a property a temporary made with its
    // default value, handed to the setter afterwards); empty for a property that cannot be written.
    std::function<void(void* object, const std::function<void(void*)>& fill)> set;
    // Calls fill with a temporary of the member's type, made with its default value and dropped.
    std::function<void(const std::function<void(void*)>& fill)> scratch;
};

}  // namespace ZOdirid::Data::Json
