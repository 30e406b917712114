#include "engine/io/LocalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine::io {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
    throw FileReadError("Cannot read \"" + path.string() + "\": " + std::generic_category().message(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string LocalFile::Read(const std::filesystem::path& path, std::uint64_t maxBytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) Fail(path, errno);
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(path, errno);
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<std::uint64_t>(got) > maxBytes)
            throw FileReadError("The file \"" + path.string() + "\" is larger than " + std::to_string(maxBytes) + " bytes");
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace engine::io
