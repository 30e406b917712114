#pragma once

#include <cstddef>
#include <vector>

#include "data/json/JToken.h"
#include "data/json/MemberTable.h"
#include "data/json/TokenArena.h"

namespace ZOdirid::Data::Json {

class JsonReader;

// Builds the document tree from reader tokens, its tokens made in one arena. The children of the
// open containers wait on two shared stacks and each container takes its own in one exact
// allocation when it closes; the open containers are a stack too, so input of any depth builds on a
// small thread stack.
class TreeBuilder {
public:
    // The tree of the reader's current token, reading on to the end of its value; empty for a
    // token that starts no value (none, a member name, a closing bracket).
    static JTokenPtr Build(JsonReader& reader);

private:
    struct Open {
        JToken* container;
        // Where its children start on the stack of its kind.
        std::size_t first;
    };

    explicit TreeBuilder(JsonReader& reader);
    JTokenPtr Run();
    void Close();
    // The token for the reader's current token: a value, or a new empty container.
    JTokenPtr Start();
    template <class T, class... Args>
    JTokenPtr Make(Args&&... args);

    JsonReader& reader_;
    TokenArena::Hold arena_;
    TokenArena::Scope arena_scope_;
    std::vector<Open> open_;
    std::vector<JTokenPtr> items_;
    std::vector<MemberTable::Member> members_;
};

}  // namespace ZOdirid::Data::Json
