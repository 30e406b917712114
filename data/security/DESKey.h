#pragma once

#include <string_view>

#include "data/security/KeyAsset.h"

namespace ZOdirid::Security {

// The DES key material asset: a key text and an IV text of 8 ASCII characters each.
struct DESKey : KeyAssetOf<DESKey> {
    static constexpr std::string_view DEFAULT_NAME = "DESKey";
};

}  // namespace ZOdirid::Security
