#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log. Messages go to the console unless a sink is installed (tests capture with LogCapture).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // An empty sink restores the console. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

std::string_view ToString(LogLevel level);

}  // namespace engine
