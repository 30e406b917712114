/*
 * Refuses path and file name text that could lead outside its directory, and cuts names into
 * parts. Check and CheckFileName share the tests of CheckCommon, then each adds its own, and the
 * first broken rule throws with the text passed through Quote. The cutting functions check nothing
 * and return views into their argument, so the text must outlive the result.
 */
#include "engine/res/ResourcePath.h"

namespace engine::res {

namespace {

// The empty test comes first because front() below needs at least one character.
void CheckCommon(std::string_view text, std::string_view what) {
    if (text.empty()) throw ResourcePathError("The " + std::string(what) + " is empty");
    if (text.find('\0') != std::string_view::npos)
        throw ResourcePathError("The " + std::string(what) + " " + ResourcePath::Quote(text) + " holds a NUL byte");
    // With backslashes refused, "/" is the one separator that the later segment tests must know.
    if (text.find('\\') != std::string_view::npos)
        throw ResourcePathError("The " + std::string(what) + " " + ResourcePath::Quote(text) + " holds a backslash");
    if (text.front() == '/')
        throw ResourcePathError("The " + std::string(what) + " " + ResourcePath::Quote(text) + " is absolute");
}

// Compares whole segments: "a/../b" is caught, while "a..b" passes.
bool HasDotDotSegment(std::string_view path) {
    std::size_t start = 0;
    // start may equal the size, as after "a/", where the last segment is empty; the next step goes
    // past the size and ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

void ResourcePath::Check(std::string_view path) {
    CheckCommon(path, "resource path");
    if (HasDotDotSegment(path))
        throw ResourcePathError("The resource path " + Quote(path) + " climbs out of its directory with \"..\"");
}

void ResourcePath::CheckFileName(std::string_view name) {
    CheckCommon(name, "file name");
    if (name.find('/') != std::string_view::npos)
        throw ResourcePathError("The file name " + Quote(name) + " holds a \"/\"");
    if (name == "." || name == "..") throw ResourcePathError("The file name " + Quote(name) + " names a directory");
}

std::string_view ResourcePath::LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Expects a bare file name, since a dot in a directory would count too. "a.tar.gz" gives "a.tar"
// and ".cfg" gives an empty stem.
std::string_view ResourcePath::Stem(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

std::string_view ResourcePath::Extension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
}

std::string ResourcePath::Quote(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : path) {
        // As a signed char, a byte from 0x80 up would be negative and pass for a control byte;
        // unsigned, UTF-8 text stays as it is. A line feed, 0x0A, becomes \x0A.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace engine::res
