/*
 * Vets the names and digests of a patch set, stopping at the first problem in the set's order and
 * returning it as a message.
 */
#include "data/update/PatchCheck.h"

#include <algorithm>

#include "data/update/PatchName.h"

namespace ZOdirid::Update {

bool PatchCheck::IsDigest(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::optional<std::string> PatchCheck::Problem(const PatchMap& patches) {
    for (const auto& [name, patch] : patches) {
        if (!PatchName::IsPlain(name)) return "The patch name \"" + name + "\" is not a plain file name";
        // An empty MD5 passes because it marks a deletion, which has no file contents to compare.
        if (!patch.NeedDelete() && !IsDigest(patch.MD5))
            return "The MD5 \"" + patch.MD5 + "\" of the patch \"" + name + "\" is not 32 hexadecimal digits";
    }
    return std::nullopt;
}

}  // namespace ZOdirid::Update
