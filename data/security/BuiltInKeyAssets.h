#pragma once

#include <optional>
#include <string_view>

#include "data/security/KeyAsset.h"

namespace ZOdirid::Security {

// The one source of key material: the built-in key asset named `name` ("AESKey", "DESKey"), never a
// downloaded one; nothing when the game has no asset of that name.
// The settings "aesKey", "aesIV", "desKey" and "desIV" replace a text when set. The shipped texts are
// fixed for good: every save and every enciphered file depends on them.
std::optional<KeyAsset> FindBuiltInKeyAsset(std::string_view name);

}  // namespace ZOdirid::Security
