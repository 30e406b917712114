#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ZOdirid::Security {

// Whole-file reads and writes for the enciphered-file helpers.
class FileBytes {
public:
    // The file's whole contents; std::filesystem::filesystem_error when it cannot be read (a missing file
    // reports no_such_file_or_directory).
    static std::string Read(const std::filesystem::path& path);
    // The same without a leading UTF-8 byte-order mark.
    static std::string ReadText(const std::filesystem::path& path);
    // Replaces the file whole: the bytes go to a temporary file in the same directory, which is flushed to
    // disk and renamed over the old one, so a crash leaves the old file or the new one, never a torn one.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace ZOdirid::Security
