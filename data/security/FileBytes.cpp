/*
 * Reads and writes whole files, turning a failed read's error code into an exception; ReadText
 * builds on Read and drops a byte-order mark.
 */
#include "data/security/FileBytes.h"

#include <limits>
#include <system_error>

#include "engine/io/AtomicFile.h"
#include "engine/io/LocalFile.h"

namespace ZOdirid::Security {

std::string FileBytes::Read(const std::filesystem::path& path) {
    std::error_code error;
    std::string bytes = engine::io::LocalFile::Read(path, std::numeric_limits<std::uint64_t>::max(), error);
    if (error) throw std::filesystem::filesystem_error("cannot read the file", path, error);
    return bytes;
}

std::string FileBytes::ReadText(const std::filesystem::path& path) {
    std::string text = Read(path);
    // At most one mark is removed; a text shorter than three bytes cannot match and stays as it
    // is.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void FileBytes::Write(const std::filesystem::path& path, std::string_view bytes) { engine::io::AtomicFile::Write(path, bytes); }

}  // namespace ZOdirid::Security
