/*
 * Finds the directories for saves and for built-in resources. A directory given by the user is
 * either used or refused, with no fallback; without one, the defaults are tried in order. Failures
 * that are reported come out as CommandLineError, like a bad option.
 */
#include "app/Directories.h"

#include <cstdlib>
#include <system_error>

#include "app/CommandLine.h"
#include "engine/io/PrivateDirectory.h"

namespace fourkitchens {

namespace {

// The error_code overloads keep the filesystem calls from throwing their own exceptions. The
// second query serves only to word the message, telling a plain file from a missing path.
std::filesystem::path Existing(const std::filesystem::path& dir, const char* what) {
    std::error_code error;
    if (std::filesystem::is_directory(dir, error)) return dir;
    const bool exists = std::filesystem::exists(dir, error);
    throw CommandLineError(std::string(what) + " \"" + dir.string() + "\" " + (exists ? "is not a directory" : "does not exist"));
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset, since it would otherwise give the relative
    // path "fourkitchens".
    if (xdg && *xdg) return std::filesystem::path(xdg) / "fourkitchens";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw CommandLineError("Neither XDG_DATA_HOME nor HOME is set: give --data DIR");
    return std::filesystem::path(home) / ".local" / "share" / "fourkitchens";
}

}  // namespace

std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& given, bool create) {
    if (given) return Existing(*given, "Data directory");
    std::filesystem::path dir = DefaultDataDir();
    // Without create the path is returned unchecked and may not exist yet.
    if (create) {
        std::error_code error;
        engine::io::PrivateDirectory::Create(dir, error);
        if (error) throw CommandLineError("Cannot make the data directory \"" + dir.string() + "\": " + error.message());
    }
    return dir;
}

std::filesystem::path ResolveAssetsDir(const std::optional<std::filesystem::path>& given) {
    if (given) return Existing(*given, "Assets directory");
    std::error_code error;
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
    // If the link cannot be read, beside is just the relative path "assets"; testing error first
    // keeps a folder of that name in the working directory from being used.
    if (!error && std::filesystem::is_directory(beside, error)) return beside;
    return FK_SOURCE_ASSETS_DIR;
}

}  // namespace fourkitchens
