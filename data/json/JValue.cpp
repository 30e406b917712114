/*
 * Derives the optional raw-value forms from Value(), the one method a kind has to supply.
 */
#include "data/json/JValue.h"

namespace ZOdirid::Data::Json {

std::optional<RawValue> JValue::GetValue() const {
    RawValue value = Value();
    // Monostate marks an absent string.
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return value;
}

// The default is unused; an absent string still gives monostate.
RawValue JValue::OptValue(RawValue /*default_value*/) const { return Value(); }

}  // namespace ZOdirid::Data::Json
