#include "data/security/FileBytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <system_error>

#include "engine/io/FileDescriptor.h"
#include "engine/io/LocalFile.h"

namespace ZOdirid::Security {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("cannot write the file", path, errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

std::string FileBytes::Read(const std::filesystem::path& path) {
    std::error_code error;
    std::string bytes = engine::io::LocalFile::Read(path, std::numeric_limits<std::uint64_t>::max(), error);
    if (error) throw std::filesystem::filesystem_error("cannot read the file", path, error);
    return bytes;
}

std::string FileBytes::ReadText(const std::filesystem::path& path) {
    std::string text = Read(path);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void FileBytes::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::string hidden = path.filename().string();
    hidden.insert(0, 1, '.');
    hidden.append(".XXXXXX");
    std::string temporary = (path.parent_path() / hidden).string();
    engine::io::FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) Fail("cannot create a temporary file beside", path, errno);
    try {
        WriteAll(file.Get(), bytes, temporary);
        if (::fsync(file.Get()) != 0) Fail("cannot flush the file", temporary, errno);
        if (::close(file.Release()) != 0) Fail("cannot close the file", temporary, errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace the file", path, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

}  // namespace ZOdirid::Security
