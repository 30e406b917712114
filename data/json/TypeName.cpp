/*
 * Turns a std::type_info into readable text by two routes: a table of fixed names, and the C++ ABI
 * demangler for a type the table lacks. TypeName tries the table first and passes only a miss
 * through DemangledName and then DottedName, so a listed type never shows its C++ spelling there.
 */
#include "data/json/TypeName.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ZOdirid::Data::Json {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle hands over a malloc'ed buffer, so the pointer must release it with std::free,
    // not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

const char* FixedTypeName(const std::type_info& type) {
    // long and long long are distinct types even where both have 64 bits, so each needs its own
    // entry.
    static const std::unordered_map<std::type_index, const char*> names = {
        {typeid(bool), "Boolean"},          {typeid(char), "Char"},
        {typeid(char16_t), "Char"},         {typeid(std::int8_t), "SByte"},
        {typeid(std::uint8_t), "Byte"},     {typeid(std::int16_t), "Int16"},
        {typeid(std::uint16_t), "UInt16"},  {typeid(std::int32_t), "Int32"},
        {typeid(std::uint32_t), "UInt32"},  {typeid(long), "Int64"},
        {typeid(unsigned long), "UInt64"},  {typeid(long long), "Int64"},
        {typeid(unsigned long long), "UInt64"}, {typeid(float), "Single"},
        {typeid(double), "Double"},         {typeid(long double), "Decimal"},
        {typeid(std::string), "String"},
    };
    const auto found = names.find(type);
    return found == names.end() ? nullptr : found->second;
}

std::string DottedName(std::string_view name) {
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Skips the second colon; the loop's own step skips the first, so "a::b" gives "a.b".
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string TypeName(const std::type_info& type) {
    if (const char* fixed = FixedTypeName(type)) return fixed;
    return DottedName(DemangledName(type));
}

}  // namespace ZOdirid::Data::Json
