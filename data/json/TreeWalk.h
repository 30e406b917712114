#pragma once

#include <vector>

#include "data/json/JToken.h"

namespace ZOdirid::Data::Json {

class JCollection;

// The whole-tree operations of the containers, each a loop over an explicit stack: input of any
// depth is written, copied, merged and destroyed on a small thread stack.
class TreeWalk {
public:
    static void Write(const JCollection& root, JsonWriter& writer);
    static JTokenPtr Copy(const JCollection& root);
    // Merges other into target in place: objects member by member, arrays index by index; nested
    // objects and arrays of the same kind merge, anything else is replaced by a copy.
    static void Merge(JCollection& target, const JCollection& other);
    // Drops the tokens, which are collections owned only by the list.
    static void Release(std::vector<JTokenPtr>& pending);

private:
    static bool IsCollection(const JToken& token) { return token.IsObject() || token.IsArray(); }
};

}  // namespace ZOdirid::Data::Json
