#pragma once

#include <filesystem>
#include <string>

namespace engine::io {

// A fresh directory of its own under the system's temporary folder (readable by its owner alone),
// removed with everything in it. For tests, benchmarks and tools that need scratch room.
class TempDir {
public:
    // The directory is named prefix-XXXXXX. Throws std::runtime_error with the system's reason when it
    // cannot be made.
    explicit TempDir(const std::string& prefix = "fourkitchens");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::io
