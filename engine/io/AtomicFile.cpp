/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. The
 * order write, flush, close, rename matters: the target is untouched until the new bytes are
 * complete.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/io/FileDescriptor.h"

namespace engine::io {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    // One write may take only part of the bytes, so the loop goes on with the rest; a signal that
    // interrupts it is no failure.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("cannot write the file", path, errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::string hidden = path.filename().string();
    hidden.insert(0, 1, '.');
    hidden.append(".XXXXXX");
    // The same directory keeps both names on one file system, which rename needs.
    std::string temporary = (path.parent_path() / hidden).string();
    // mkstemp puts the real name into this string, which the later steps use.
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) Fail("cannot create a temporary file beside", path, errno);
    try {
        WriteAll(file.Get(), bytes, temporary);
        if (::fsync(file.Get()) != 0) Fail("cannot flush the file", temporary, errno);
        // Release gives up ownership first, so the destructor does not close the descriptor again,
        // and a failed close is still reported.
        if (::close(file.Release()) != 0) Fail("cannot close the file", temporary, errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace the file", path, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        // The first error goes on to the caller once the temporary file is removed.
        throw;
    }
}

}  // namespace engine::io
