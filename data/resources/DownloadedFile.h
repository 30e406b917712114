#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ZOdirid::Update {

// What the loader knows of one file in the download directory.
struct DownloadedFile {
    std::string Name;                // the file name, with extension
    std::filesystem::path FullName;  // the whole path
    std::uintmax_t Length = 0;       // in bytes
};

}  // namespace ZOdirid::Update
