/*
 * Copies a missing-member token without its name, and writes it through the writer's overload for
 * a null C string.
 */
#include "data/json/JNone.h"

#include "data/json/JsonWriter.h"

namespace ZOdirid::Data::Json {

JNone::JNone(std::string_view name) : JToken(JType::None) { SetName(name); }

JTokenPtr JNone::Copy() const { return std::make_shared<JNone>(); }

void JNone::Write(JsonWriter& writer) const { writer.Write(static_cast<const char*>(nullptr)); }

}  // namespace ZOdirid::Data::Json
