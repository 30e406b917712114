/*
 * Turns the argument list into a LaunchOptions in one pass from left to right. Number, level and
 * screen values are checked as they are read, and a bad one ends the pass with a CommandLineError,
 * so the caller gets either a complete result or none. Screen options are not stored in fields of
 * their own: they become key=value strings in the same list that --set fills, in command-line
 * order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string>

#include "app/LevelEntry.h"
#include "engine/platform/ScreenSettings.h"

namespace fourkitchens {

namespace {

// Nearly two days at 60 frames a second: beyond it a count is a typing slip.
constexpr std::int64_t kMostFrames = 10'000'000;

// from_chars reads as many digits as it can and reports where it stopped, so the pointer must have
// reached the end: "600" gives 600, while "60s" stops at the s and is refused. It takes no leading
// space or plus sign, and a number too large for 64 bits comes back as an error. A negative number
// parses, so the range test has to refuse it.
std::int64_t ParseFrames(const std::string& text) {
    std::int64_t frames = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, frames);
    if (text.empty() || error != std::errc() || ptr != end || frames < 0 || frames > kMostFrames)
        throw CommandLineError("--frames needs a whole number from 0 to " + std::to_string(kMostFrames) + ", not \"" +
                               text + "\"");
    return frames;
}

// A screen option stands for its setting; its value is checked here, so a typing slip reads as one.
template <class Parse>
std::string ScreenSetting(const engine::Setting<std::string>& setting, const std::string& text, Parse parse) {
    // The parser runs for its exception alone and its result is dropped; the setting keeps the
    // original text. Only invalid_argument is turned into a CommandLineError, and anything else
    // passes through unchanged.
    try {
        parse(text);
    } catch (const std::invalid_argument& error) {
        throw CommandLineError(error.what());
    }
    return setting.Key() + "=" + text;
}

}  // namespace

LaunchOptions ParseCommandLine(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the next argument and moves the loop's own index onto it, so the loop does not
        // read the value as an option. With "--frames 600 --headless", i goes from 0 to 1 here and
        // the loop continues at 2. Call it once per option, as each call consumes an argument. The
        // value is taken as it stands, even when it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw CommandLineError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help") {
            // Parsing goes on after --help, so a bad option later in the list still throws.
            options.help = true;
        } else if (option == "--frames") {
            options.frames = ParseFrames(value());
        } else if (option == "--data") {
            options.dataDir = value();
        } else if (option == "--assets") {
            options.assetsDir = value();
        } else if (option == "--screenshot") {
            options.screenshot = value();
        } else if (option == "--size") {
            // Settings are appended, so a repeated option leaves several entries; for the single
            // fields above, a repeat replaces the earlier value.
            options.settings.push_back(
                ScreenSetting(engine::platform::kScreenSizeSetting, value(), &engine::platform::ScreenSettings::ParseSize));
        } else if (option == "--safe-area") {
            options.settings.push_back(
                ScreenSetting(engine::platform::kSafeAreaSetting, value(), &engine::platform::ScreenSettings::ParseSafeArea));
        } else if (option == "--level") {
            const std::string& text = value();
            // Only the form of the number is checked here. Whether the tables hold the level is
            // LevelEntry::Exists's question, which needs a running engine.
            options.level = LevelEntry::Parse(text);
            if (!options.level) throw CommandLineError("--level needs a level id, not \"" + text + "\"");
        } else if (option == "--set") {
            options.settings.push_back(value());
        } else {
            throw CommandLineError("Unknown option \"" + option + "\"");
        }
    }
    return options;
}

// This text is written by hand, apart from the parser, so a change to an option above has to be
// repeated here.
std::string OptionsText() {
    return "Usage: fourkitchens [options]\n"
           "  --headless        run without a window or sound\n"
           "  --frames N        stop after N frames\n"
           "  --data DIR        where saves live\n"
           "  --assets DIR      the built-in resources\n"
           "  --screenshot FILE write the last frame as PNG\n"
           "  --size WxH        the window's size in pixels (default 540x960)\n"
           "  --safe-area RECT  the safe area as x,y,w,h in pixels from the bottom-left (default: the whole screen)\n"
           "  --level ID        enter that level of the level tables straight after the boot\n"
           "  --set key=value   override a setting (settings.json in the data directory is read first)\n"
           "  --help            show this list and the directories in use\n";
}

}  // namespace fourkitchens
