#pragma once

#include <exception>
#include <string_view>

namespace ZOdirid::Update {

// Log lines of the updater, marked "[UPDATER_LOG] ".
class UpdaterLog {
public:
    static void Log(std::string_view message);
    static void LogWaring(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
};

}  // namespace ZOdirid::Update
