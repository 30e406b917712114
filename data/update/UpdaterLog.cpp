/*
 * Forwards the updater's messages to the engine log at info, warning or error level.
 */
#include "data/update/UpdaterLog.h"

#include <string>

#include "engine/core/Log.h"

namespace ZOdirid::Update {

namespace {

// The view is copied into a string because a literal and a string_view cannot be joined with +.
std::string Marked(std::string_view message) { return "[UPDATER_LOG] " + std::string(message); }

}  // namespace

void UpdaterLog::Log(std::string_view message) { engine::Log::Info(Marked(message)); }

void UpdaterLog::LogWaring(std::string_view message) { engine::Log::Warning(Marked(message)); }

void UpdaterLog::LogError(std::string_view message) { engine::Log::Error(Marked(message)); }

void UpdaterLog::LogException(const std::exception& exception) { engine::Log::Error(exception.what()); }

}  // namespace ZOdirid::Update
