#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JToken.h"

namespace ZOdirid::Data::Json {

// The members of an object: names in the order they were first added, each with its token. Small
// tables are searched in order; larger ones keep a hash index beside the list.
class MemberTable {
public:
    struct Member {
        std::string name;
        JTokenPtr token;
    };

    std::size_t Size() const { return members_.size(); }
    const std::vector<Member>& Members() const { return members_; }
    std::vector<Member>& Members() { return members_; }

    // The stored token of the name, or null.
    const JTokenPtr* Find(std::string_view name) const;
    // Replaces the token of an existing name in its place, or appends the name.
    void Put(std::string_view name, JTokenPtr token);
    void Put(std::string&& name, JTokenPtr token);
    bool Remove(std::string_view name);
    void Clear();
    void Reserve(std::size_t count) { members_.reserve(count); }

private:
    static constexpr std::size_t kLinearLimit = 16;
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::size_t IndexOf(std::string_view name) const;
    JTokenPtr* Stored(std::string_view name);
    void Append(std::string&& name, JTokenPtr token);
    void Rebuild();
    void Link(std::size_t index);

    std::vector<Member> members_;
    // Open addressing over member indices; empty while the table is small.
    std::vector<std::uint32_t> slots_;
};

}  // namespace ZOdirid::Data::Json
