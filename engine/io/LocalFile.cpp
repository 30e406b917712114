/*
 * Reads a whole file into memory in pieces of up to 64 KiB, with a bound on its size. The overload
 * with an error code does the work; the throwing one calls it and turns failures into
 * FileReadError.
 */
#include "engine/io/LocalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/io/FileDescriptor.h"

namespace engine::io {

std::string LocalFile::Read(const std::filesystem::path& path, std::uint64_t maxBytes) {
    std::error_code error;
    std::string bytes = Read(path, maxBytes, error);
    if (error) throw FileReadError("Cannot read \"" + path.string() + "\": " + error.message());
    // Excess size arrives with the error clear, so it needs its own test.
    if (bytes.size() > maxBytes)
        throw FileReadError("The file \"" + path.string() + "\" is larger than " + std::to_string(maxBytes) + " bytes");
    return bytes;
}

std::string LocalFile::Read(const std::filesystem::path& path, std::uint64_t maxBytes, std::error_code& error) {
    error.clear();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        error.assign(errno, std::generic_category());
        return {};
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error.assign(errno, std::generic_category());
            return {};
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // Checked after each piece, so at most one buffer beyond the limit is held: with a limit
        // of 100000, 65536 bytes pass and 131072 stop the read.
        if (bytes.size() > maxBytes) return bytes;
    }
}

}  // namespace engine::io
