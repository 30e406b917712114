/*
 * Builds a dotted name from an owner type and a member name.
 */
#include "framework/Utility.h"

#include "framework/BrakelException.h"

namespace Brakel {

std::string Utility::Text::GetFullName(const Type& type, const std::string& name) {
    // A null type's FullName is empty, so without this check the name "x" would come back as ".x".
    if (type.IsNull()) throw BrakelException("Type is invalid.");
    std::string fullName = type.FullName();
    if (name.empty()) return fullName;
    return fullName + "." + name;
}

}  // namespace Brakel
