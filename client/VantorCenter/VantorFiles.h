#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOdirid::VantorCenter {

// The platform service client's files under "vantor/" in the data directory: the session, the
// parameters, the service's configuration and the event files, each rewritten whole.
class VantorFiles {
public:
    static std::filesystem::path SessionFile();
    static std::filesystem::path ParamFile();
    static std::filesystem::path ConfigFile();
    static std::filesystem::path PendingFile();
    static std::filesystem::path EventFile(std::int64_t id);

    // Creates "vantor" and "vantor/event" (for the player alone) and removes the temporary files of
    // writes that a crash cut short.
    static void Prepare();
    // The ids of the event files on disk, oldest first.
    static std::vector<std::int64_t> EventIds();
    // The id a file name stands for; nothing for the pending file, temporaries and strays.
    static std::optional<std::int64_t> ParseEventId(std::string_view name);

    static bool Exists(const std::filesystem::path& file);
    // The file's text; nothing when it is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Replaces the file whole; a failure is logged (the game goes on without the file).
    static void Write(const std::filesystem::path& file, std::string_view text);
    static void Remove(const std::filesystem::path& file);
};

}  // namespace ZOdirid::VantorCenter
