/*
 * Makes a directory and its missing parents one level at a time, stopping at the first failure.
 * Levels made before that stay in place.
 */
#include "engine/io/PrivateDirectory.h"

#include <sys/stat.h>

#include <cerrno>

namespace engine::io {

namespace {
constexpr mode_t kOwnerOnly = 0700;
}

void PrivateDirectory::Create(const std::filesystem::path& dir) {
    std::error_code error;
    Create(dir, error);
    if (error) throw std::filesystem::filesystem_error("Cannot make the directory", dir, error);
}

void PrivateDirectory::Create(const std::filesystem::path& dir, std::error_code& error) {
    error.clear();
    std::filesystem::path made;
    // For "/a/./b/" the parts are "/", "a", "b" and an empty one from the trailing slash, so the
    // path grows as "/", "/a", "/a/b".
    for (const std::filesystem::path& part : dir.lexically_normal()) {
        if (part.empty()) continue;
        made /= part;
        struct stat existing {};
        if (::stat(made.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) continue;
        if (::mkdir(made.c_str(), kOwnerOnly) != 0) {
            // stat found no directory here, so an existing name is something else and is reported
            // as such.
            error = errno == EEXIST ? std::make_error_code(std::errc::not_a_directory)
                                    : std::error_code(errno, std::generic_category());
            return;
        }
        // The umask may have taken bits away; the owner gets back what it needs, nobody else anything.
        if (::chmod(made.c_str(), kOwnerOnly) != 0) {
            error.assign(errno, std::generic_category());
            return;
        }
    }
}

}  // namespace engine::io
