/*
 * Creates a uniquely named scratch directory on construction and deletes the whole tree on
 * destruction.
 */
#include "engine/io/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine::io {

TempDir::TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory " + pattern + ": " +
                                 std::generic_category().message(errno));
    path_ = pattern;
}

TempDir::~TempDir() {
    // File system errors land here, since an exception leaving a destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::io
