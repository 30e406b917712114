/*
 * Hands out a fresh null token on copy, and casts nullptr so that the writer's C-string overload
 * is chosen.
 */
#include "data/json/JNull.h"

#include "data/json/JsonWriter.h"

namespace ZOdirid::Data::Json {

JTokenPtr JNull::Copy() const { return std::make_shared<JNull>(); }

void JNull::Write(JsonWriter& writer) const { writer.Write(static_cast<const char*>(nullptr)); }

}  // namespace ZOdirid::Data::Json
