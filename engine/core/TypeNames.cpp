#include "engine/core/TypeNames.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, std::string>& Names() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace

std::string TypeNames::Of(const std::type_info& type) {
    if (const std::string* declared = Declared(type)) return *declared;
    return Dotted(DemangledName(type));
}

bool TypeNames::Declare(const std::type_info& type, const char* name) {
    Names().insert_or_assign(type, name);
    return true;
}

const std::string* TypeNames::Declared(const std::type_info& type) {
    const auto& names = Names();
    auto found = names.find(type);
    return found == names.end() ? nullptr : &found->second;
}

std::string TypeNames::Dotted(std::string name) {
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace engine
