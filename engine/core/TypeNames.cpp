/*
 * Keeps one table from a type's runtime identity to its declared name; lookups try that table
 * first and fall back to the demangled name in dotted form.
 */
#include "engine/core/TypeNames.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, std::string>& Names() {
    // Built on first use, so Declare can run from namespace-scope initialisers in other source
    // files, whatever order they run in.
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace

std::string TypeNames::Of(const std::type_info& type) {
    if (const std::string* declared = Declared(type)) return *declared;
    return ZOdirid::Data::Json::DottedName(DemangledName(type));
}

bool TypeNames::Declare(const std::type_info& type, const char* name) {
    // A second declaration of the same type replaces the first.
    Names().insert_or_assign(type, name);
    return true;
}

const std::string* TypeNames::Declared(const std::type_info& type) {
    const auto& names = Names();
    auto found = names.find(type);
    return found == names.end() ? nullptr : &found->second;
}

}  // namespace engine
