#pragma once

#include <string>

namespace engine::res {

// One file's bytes on their way to becoming an asset: a built-in file or an entry of a bundle.
struct AssetSource {
    std::string path;       // the resource path asked for ("UI/DailyBonusDialog")
    std::string extension;  // of the file or entry, without "."; empty when it has none
    std::string origin;     // where the bytes come from, for error texts ("assets/config.json")
    std::string bytes;
};

}  // namespace engine::res
