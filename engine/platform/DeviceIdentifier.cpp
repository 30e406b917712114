/*
 * Gives the same identifier on each call by reading it back from its file, and makes and stores a
 * new one when the file cannot be read or holds no well-formed UUID.
 */
#include "engine/platform/DeviceIdentifier.h"

#include <exception>
#include <limits>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Guid.h"
#include "engine/io/LocalFile.h"

namespace engine::platform {

namespace {

// Accepts lower-case hex digits only, with dashes at 8, 13, 18 and 23. A trailing newline makes 37
// characters and is refused.
bool IsUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::string DeviceIdentifier::Get() {
    const std::filesystem::path file = Engine::Current().DataDir() / "device-id";
    std::error_code error;
    std::string kept = io::LocalFile::Read(file, 64, error);
    if (!error && IsUuid(kept)) return kept;
    const std::string hex = io::Guid::NewHex();
    // Cuts at 8, 12, 16 and 20 turn 32 digits into the 36 characters IsUuid expects.
    const std::string uuid = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
                             hex.substr(16, 4) + "-" + hex.substr(20);
    try {
        io::AtomicFile::Write(file, uuid);
    } catch (const std::exception& e) {
        // The caller still gets an identifier, but the next call may make a different one.
        Log::Error(std::string("Cannot keep the device identifier: ") + e.what());
    }
    return uuid;
}

}  // namespace engine::platform
