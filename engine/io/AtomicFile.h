#pragma once

#include <filesystem>
#include <string_view>

namespace engine::io {

// Whole-file replacement that a crash cannot tear.
class AtomicFile {
public:
    // The bytes go to a hidden temporary file in the same directory (".<name>.XXXXXX", for the
    // player alone), which is flushed to disk and renamed over the old one, so a crash leaves the old
    // file or the new one. Throws std::filesystem::filesystem_error naming the file on failure.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine::io
