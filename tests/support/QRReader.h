#pragma once

#include <string>

#include "engine/gui/Texture.h"

namespace testing_support {

// The QR code reader the tests read pictures back with (Debian: zbar-tools).
constexpr const char* kZbarImg = "/usr/bin/zbarimg";

// What zbarimg reads from the texture written as a PNG file (rows from the top, as PNG stores them);
// empty when it finds no code.
std::string DecodeQR(const engine::gui::Texture& texture);

}  // namespace testing_support
