#pragma once

#include "data/json/JToken.h"

namespace ZOdirid::Data::Json {

class JsonReader;

// Builds the document tree from reader tokens, with an explicit stack of open containers so input
// of any depth builds on a small thread stack.
class TreeBuilder {
public:
    // The tree of the reader's current token, reading on to the end of its value; empty for a
    // token that starts no value (none, a member name, a closing bracket).
    static JTokenPtr Build(JsonReader& reader);

private:
    // The token for the reader's current token: a value, or a new empty container.
    static JTokenPtr Start(JsonReader& reader);
};

}  // namespace ZOdirid::Data::Json
