#include "data/security/BuiltInKeyAssets.h"

namespace ZOdirid::Security {

std::optional<KeyAsset> FindBuiltInKeyAsset(std::string_view name) {
    if (name == "AESKey") return KeyAsset{"okbmLWrksz8wkLRm7kbl2UlnP8Ru3ov7", "BzR3MRU135KAg5Wy"};
    if (name == "DESKey") return KeyAsset{"ZelpVtra", "F08OJyLB"};
    return std::nullopt;
}

}  // namespace ZOdirid::Security
