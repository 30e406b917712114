#pragma once

#include <string_view>

#include "data/security/KeyAsset.h"

namespace ZOdirid::Security {

// The AES key material asset: a key text of 16, 24 or 32 UTF-8 bytes and an IV text of 16.
struct AESKey : KeyAssetOf<AESKey> {
    static constexpr std::string_view DEFAULT_NAME = "AESKey";
};

}  // namespace ZOdirid::Security
