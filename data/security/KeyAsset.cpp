/*
 * Looks up a built-in key asset by name and turns a missing one into an exception, so callers get
 * no empty result.
 */
#include "data/security/KeyAsset.h"

#include <stdexcept>

#include "data/security/BuiltInKeyAssets.h"

namespace ZOdirid::Security {

KeyAsset KeyAsset::Require(std::string_view name) {
    if (std::optional<KeyAsset> asset = FindBuiltInKeyAsset(name)) return std::move(*asset);
    throw std::runtime_error("the key asset \"" + std::string(name) + "\" is not among the built-in resources");
}

}  // namespace ZOdirid::Security
