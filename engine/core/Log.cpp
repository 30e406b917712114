/*
 * Sends each message either to the installed sink or, without one, to the console as a line
 * prefixed with its level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {

namespace {
// A function-local static is built on first use, so logging works even during the initialization
// of other statics.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::string line;
    // The longest prefix, "[warning] ", takes 10 characters and the newline one more, so 12 avoids
    // a second allocation.
    line.reserve(message.size() + 12);
    line.append("[").append(ToString(level)).append("] ").append(message).append("\n");
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine
