/*
 * Supplies what every description shares whatever its C++ type: which kinds count as references,
 * and the fallbacks for a type with nothing to declare or no parameterless constructor.
 */
#include "data/mapper/MappedType.h"

#include <stdexcept>

namespace ZOdirid::Data::Json {

bool MappedType::IsReference() const {
    switch (kind_) {
        case TypeKind::String:
        case TypeKind::Array:
        case TypeKind::List:
        case TypeKind::Dictionary:
        case TypeKind::Record: return true;
        default: return false;
    }
}

// A kind that does not override this reports no members and no operators.
void MappedType::Describe(MemberVisitor&) const {}

void MappedType::ThrowNoParameterlessConstructor(const std::string& type_name) {
    throw std::logic_error("No parameterless constructor defined for type " + type_name);
}

}  // namespace ZOdirid::Data::Json
