/*
 * Renders a parsed token tree as compact text that also tells the number kinds apart, so a test
 * can compare a whole tree with one string. TreeText recurses through objects and arrays, and
 * takes numbers out of its switch to find their concrete class. Floating-point values go through
 * Shortest.
 */
#pragma once

#include <charconv>
#include <string>

#include "data/json/JArray.h"
#include "data/json/JFloat.h"
#include "data/json/JDouble.h"
#include "data/json/JInt.h"
#include "data/json/JLong.h"
#include "data/json/JObject.h"
#include "data/json/JString.h"

namespace json_test {

namespace json = ZOdirid::Data::Json;

// Without a precision, std::to_chars writes the fewest digits that read back as the same value of
// type T, so 0.1f gives "0.1". 64 characters are enough for a float or a double.
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

inline std::string Prefixed(const char* prefix, std::string text) { return text.insert(0, prefix); }

// A token tree with its number kinds: i int, l long, u long holding an unsigned value, f float,
// d double; strings in single quotes; containers as {k:v,...} and [v,...].
inline std::string TreeText(const json::JTokenPtr& token) {
    if (!token) return "empty";
    switch (token->Type()) {
        case json::JType::Object: {
            std::string out = "{";
            for (const auto& member : token->AsObject()->Members()) {
                // The opening bracket makes the size 1, so only the first member goes without a
                // comma.
                if (out.size() > 1) out += ',';
                out += member.name;
                out += ':';
                out += TreeText(member.token);
            }
            return out + "}";
        }
        case json::JType::Array: {
            std::string out = "[";
            for (const auto& item : *token->AsArray()) {
                if (out.size() > 1) out += ',';
                out += TreeText(item);
            }
            return out + "]";
        }
        case json::JType::String: return Prefixed("'", token->AsString()) + "'";
        case json::JType::Bool: return token->AsBool() ? "true" : "false";
        case json::JType::Null: return "null";
        case json::JType::None: return "none";
        // All number classes share this type, so the casts below tell them apart.
        case json::JType::Number: break;
    }
    if (auto* n = dynamic_cast<const json::JInt*>(token.get())) return Prefixed("i", std::to_string(n->value));
    if (auto* n = dynamic_cast<const json::JLong*>(token.get()))
        return Prefixed(n->IsUnsigned() ? "u" : "l", n->ToString());
    if (auto* n = dynamic_cast<const json::JFloat*>(token.get())) return Prefixed("f", Shortest(n->value));
    if (auto* n = dynamic_cast<const json::JDouble*>(token.get())) return Prefixed("d", Shortest(n->value));
    return "?";
}

}  // namespace json_test
