#include "app/CommandLine.h"

#include <charconv>

namespace fourkitchens {

namespace {

std::int64_t ParseFrames(const std::string& text) {
    std::int64_t frames = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, frames);
    if (text.empty() || error != std::errc() || ptr != end || frames < 0)
        throw CommandLineError("--frames needs a whole number of at least 0, not \"" + text + "\"");
    return frames;
}

}  // namespace

LaunchOptions ParseCommandLine(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw CommandLineError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--frames") {
            options.frames = ParseFrames(value());
        } else if (option == "--data") {
            options.dataDir = value();
        } else if (option == "--assets") {
            options.assetsDir = value();
        } else if (option == "--screenshot") {
            options.screenshot = value();
        } else if (option == "--set") {
            options.settings.push_back(value());
        } else {
            throw CommandLineError("Unknown option \"" + option + "\"");
        }
    }
    return options;
}

std::string OptionsText() {
    return "Usage: fourkitchens [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        stop after N frames\n"
           "  --data DIR        where saves live\n"
           "  --assets DIR      the built-in resources\n"
           "  --screenshot FILE write the last frame as PNG\n"
           "  --set key=value   override a setting (settings.json in the data directory is read first)\n"
           "  --help            show this list and the directories in use\n";
}

}  // namespace fourkitchens
