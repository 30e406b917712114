#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fourkitchens {

// A command line the game cannot run with; the text says what is wrong.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LaunchOptions {
    bool headless = false;
    bool help = false;
    std::optional<std::int64_t> frames;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> screenshot;  // where the last frame goes, as PNG
    std::optional<int> level;  // a level id to enter straight after the boot
    std::vector<std::string> settings;  // "key=value", in order; --size and --safe-area among them
};

// Reads the options (argv[0] excluded). Throws CommandLineError for an unknown option, a missing or
// bad value.
LaunchOptions ParseCommandLine(const std::vector<std::string>& arguments);

// The option list printed by --help.
std::string OptionsText();

}  // namespace fourkitchens
