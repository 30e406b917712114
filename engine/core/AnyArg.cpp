/*
 * Builds the text for AnyAs's exception, writing "nothing" for an empty value, whose type() would
 * be void.
 */
#include "engine/core/AnyArg.h"

namespace engine {

std::string AnyTypeMismatch(const std::any& value, const std::string& expected) {
    const std::string actual = value.has_value() ? DemangledName(value.type()) : std::string("nothing");
    return "Expected an argument of type " + expected + " but got " + actual;
}

}  // namespace engine
