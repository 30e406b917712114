#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::res {

// A resource path or file name that would reach outside its directory.
class ResourcePathError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Resource paths are relative, "/"-separated and without extension ("UI/DailyBonusDialog"). Paths and
// file names can come from downloaded data, so each is checked before it touches the file system.
class ResourcePath {
public:
    // Throws ResourcePathError for an empty path, an absolute one, a ".." segment, a backslash or a
    // NUL byte.
    static void Check(std::string_view path);
    // The same rules for a plain file name, which may also hold no "/" and may not be "." or "..".
    static void CheckFileName(std::string_view name);

    // The part after the last "/" ("DailyBonusDialog").
    static std::string_view LastSegment(std::string_view path);
    // A file name without its extension: everything before the last "." ("language.txt" -> "language").
    static std::string_view Stem(std::string_view fileName);
    // The extension without its ".": empty when there is none.
    static std::string_view Extension(std::string_view fileName);

    // The text of a path for an error message: quoted, with control bytes as \xNN.
    static std::string Quote(std::string_view path);
};

}  // namespace engine::res
