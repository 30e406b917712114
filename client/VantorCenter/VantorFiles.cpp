/*
 * Builds the path of each record under "vantor" and reads, replaces, lists or removes it, with the
 * disk as the only state. EventFile and ParseEventId are inverses: one turns an id into a file
 * name, the other accepts just the names the first can produce, and EventIds relies on that to
 * pick event files out of the directory. Prepare belongs before the first write, since nothing
 * else here creates the two directories.
 */
#include "client/VantorCenter/VantorFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <exception>
#include <system_error>

#include "data/security/FileBytes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ZOdirid::VantorCenter {

namespace {

std::filesystem::path Root() { return engine::Engine::Current().DataDir() / "vantor"; }
std::filesystem::path EventDir() { return Root() / "event"; }

void MakePrivateDirectory(const std::filesystem::path& dir) {
    // A directory that is already there counts as success and keeps the permissions it has; 0700
    // applies only to one made here.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        engine::Log::Error("[VantorCenter] Cannot create \"" + dir.string() + "\": " +
                           std::generic_category().message(errno));
}

// A write that a crash cut short leaves its hidden temporary beside the file it was replacing.
void RemoveTemporaries(const std::filesystem::path& dir) {
    // With the error code given, a directory that cannot be opened yields an empty loop instead of
    // an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        // No path built in this file has a final name starting with a dot, so this test spares
        // every real record.
        if (entry.path().filename().string().starts_with(".")) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

std::filesystem::path VantorFiles::SessionFile() { return Root() / "session"; }
std::filesystem::path VantorFiles::ParamFile() { return Root() / "param"; }
std::filesystem::path VantorFiles::ConfigFile() { return Root() / "config"; }
std::filesystem::path VantorFiles::PendingFile() { return EventDir() / "pending"; }
std::filesystem::path VantorFiles::EventFile(std::int64_t id) { return EventDir() / std::to_string(id); }

void VantorFiles::Prepare() {
    // The parent goes first: mkdir makes a single level and would fail for "event" without it.
    MakePrivateDirectory(Root());
    MakePrivateDirectory(EventDir());
    RemoveTemporaries(Root());
    RemoveTemporaries(EventDir());
}

std::vector<std::int64_t> VantorFiles::EventIds() {
    std::vector<std::int64_t> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(EventDir(), error)) {
        if (!entry.is_regular_file(error)) continue;
        if (const std::optional<std::int64_t> id = ParseEventId(entry.path().filename().string())) ids.push_back(*id);
    }
    // Directory order is unspecified. Sorting the numbers puts 9 before 10, which sorting the
    // names would reverse.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<std::int64_t> VantorFiles::ParseEventId(std::string_view name) {
    std::int64_t id = 0;
    const char* end = name.data() + name.size();
    // An empty name, "pending" or a number too large for 64 bits sets the error, while "12a"
    // parses as 12 but stops before the end.
    const auto [stop, error] = std::from_chars(name.data(), end, id);
    // The whole name, in the form this client writes it: "017" or "1e3" would name no file of ours.
    if (error != std::errc() || stop != end || name != std::to_string(id)) return std::nullopt;
    return id;
}

bool VantorFiles::Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::optional<std::string> VantorFiles::Read(const std::filesystem::path& file) {
    try {
        return Security::FileBytes::ReadText(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The caller gets no sign of a failed write; whoever depends on the file must look for it.
void VantorFiles::Write(const std::filesystem::path& file, std::string_view text) {
    try {
        Security::FileBytes::Write(file, text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[VantorCenter] ") + e.what());
    }
}

void VantorFiles::Remove(const std::filesystem::path& file) {
    std::error_code error;
    // A file that is already gone is no error to the library, and other failures are dropped
    // silently.
    std::filesystem::remove(file, error);
}

}  // namespace ZOdirid::VantorCenter
