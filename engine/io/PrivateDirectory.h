#pragma once

#include <filesystem>
#include <system_error>

namespace engine::io {

// The directories the game makes hold the player's data alone: each one it creates, missing parents
// included, is 0700 whatever the umask (as XDG asks of those under $XDG_DATA_HOME). Directories that
// already exist are left as they are.
class PrivateDirectory {
public:
    // Throws std::filesystem::filesystem_error naming the directory that could not be made.
    static void Create(const std::filesystem::path& dir);
    static void Create(const std::filesystem::path& dir, std::error_code& error);
};

}  // namespace engine::io
