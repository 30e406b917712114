#pragma once

#include <filesystem>
#include <optional>

namespace fourkitchens {

// The data directory: the given one (which must exist), else $XDG_DATA_HOME/fourkitchens, else
// ~/.local/share/fourkitchens; a default one is made when create is set. Throws CommandLineError
// for a given directory that does not exist.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& given, bool create);

// The built-in resources: the given directory (which must exist), else assets/ next to the
// executable, else the source tree's assets.
std::filesystem::path ResolveAssetsDir(const std::optional<std::filesystem::path>& given);

}  // namespace fourkitchens
