#pragma once

#include <optional>
#include <string>

#include "data/update/PatchMap.h"

namespace ZOdirid::Update {

// Checks a patch set from outside (a reply, the index file) before anything acts on it.
class PatchCheck {
public:
    // Whether the text is an MD5 digest: 32 hexadecimal digits.
    static bool IsDigest(std::string_view text);
    // What is wrong with the set, or nothing: each name must be plain (PatchName) and each MD5 a
    // digest or empty.
    static std::optional<std::string> Problem(const PatchMap& patches);
};

}  // namespace ZOdirid::Update
