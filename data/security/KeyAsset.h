#pragma once

#include <string>
#include <string_view>

namespace ZOdirid::Security {

// The shape of a key asset: the key text and the initialisation-vector text of one cipher.
struct KeyAsset {
    std::string key;
    std::string iv;

    // The built-in key asset named `name`; throws std::runtime_error when the game has none.
    static KeyAsset Require(std::string_view name);
};

// The lookups of a key asset class, by asset name and by the class's DEFAULT_NAME. The asset is looked up
// again on every call.
template <typename Asset>
struct KeyAssetOf : KeyAsset {
    static std::string Key(std::string_view keyName) { return Require(keyName).key; }
    static std::string IV(std::string_view keyName) { return Require(keyName).iv; }
    static std::string DefaultKey() { return Key(Asset::DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(Asset::DEFAULT_NAME); }
};

}  // namespace ZOdirid::Security
