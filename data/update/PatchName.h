#pragma once

#include <filesystem>
#include <string_view>

namespace ZOdirid::Update {

// Patch names come from the update service and become file names in the download directory, so only
// plain names are taken: not empty, no "/", "\", "..", NUL, and no leading "." (the patch index and
// the files being downloaded are hidden names, which no patch can reach).
class PatchName {
public:
    static bool IsPlain(std::string_view name);
    // The patch's file in the directory; throws std::invalid_argument for a name that is not plain.
    static std::filesystem::path PathIn(const std::filesystem::path& dir, std::string_view name);
    // Where a download of the patch is written until it has been checked.
    static std::filesystem::path DownloadPathIn(const std::filesystem::path& dir, std::string_view name);
    // The patch name of a download file, or empty for any other name.
    static std::string_view OfDownloadFile(std::string_view fileName);
};

}  // namespace ZOdirid::Update
