/*
 * Gives the boolean token its JSON output, its copy and an equality that holds only against
 * another JBool with the same flag.
 */
#include "data/json/JBool.h"

#include "data/json/JsonWriter.h"

namespace ZOdirid::Data::Json {

void JBool::Write(JsonWriter& writer) const { writer.Write(value); }

JTokenPtr JBool::Copy() const { return std::make_shared<JBool>(value); }

bool JBool::Equals(const JToken& other) const {
    const auto* flag = dynamic_cast<const JBool*>(&other);
    return flag != nullptr && flag->value == value;
}

}  // namespace ZOdirid::Data::Json
