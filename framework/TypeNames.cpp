/*
 * Names types at run time: a declared name wins, otherwise the demangled C++ name is used with
 * dots for "::".
 */
#include "framework/TypeNames.h"

#include <typeindex>
#include <unordered_map>

namespace framework {
namespace {

std::unordered_map<std::type_index, std::string>& Declared() {
    // Built on first use, so Declare can already be called while other files' statics are being
    // initialised.
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

std::string Dotted(std::string name) {
    // The search resumes just after the new dot: "a::b::c" becomes "a.b::c", then "a.b.c".
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace

std::string TypeNames::Of(const std::type_info& type) {
    const auto& names = Declared();
    auto found = names.find(type);
    if (found != names.end()) return found->second;
    return Dotted(engine::DemangledName(type));
}

bool TypeNames::Declare(const std::type_info& type, const char* name) {
    // A repeated declaration replaces the earlier name.
    Declared().insert_or_assign(type, name);
    return true;
}

}  // namespace framework
