/*
 * Swaps in a log sink that copies each message into a list, which tests then search.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Captures the engine log while alive; restores the previous sink after.
class LogCapture {
public:
    struct Entry {
        engine::LogLevel level;
        std::string message;
    };

    LogCapture() {
        // The sink holds this object's address, which is why copying is deleted. Captures that
        // overlap must end in reverse order, or an older sink is put back too early.
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            entries_.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    // Finds the text anywhere inside a message, whereas Count takes only messages equal to it.
    bool Contains(std::string_view text) const {
        for (const Entry& e : entries_)
            if (e.message.find(text) != std::string::npos) return true;
        return false;
    }
    int Count(std::string_view text) const {
        int n = 0;
        for (const Entry& e : entries_)
            if (e.message == text) ++n;
        return n;
    }

private:
    std::vector<Entry> entries_;
    engine::Log::Sink previous_;
};

}  // namespace testing_support
