#pragma once

#include <memory>
#include <string_view>

#include "engine/gui/Color.h"
#include "engine/gui/Texture.h"

namespace ZOdirid::QR {

// The error-correction levels of the QR standard, from the least redundant to the most.
enum class ErrorCorrectionLevel { L, M, Q, H };

// Draws a text, as a rule a web address, as a QR code picture (ISO/IEC 18004). The text goes into one
// segment: numeric when every character is a digit, alphanumeric when every character is in the
// standard's alphanumeric set, else bytes (ISO-8859-1 when every character has a code there, else
// UTF-8 without a byte-order mark). The symbol gets a quiet zone of 4 modules on every side, and each
// module is a block of PIXELS_PER_MODULE pixels, the first row at the top of the picture.
class QRGenerator {
public:
    QRGenerator() = delete;

    static constexpr int PIXELS_PER_MODULE = 20;

    // The caller owns the texture. An empty text throws std::invalid_argument; so does a text too
    // long for any symbol at the level.
    static std::unique_ptr<engine::gui::Texture> EncodeString(std::string_view text);
    static std::unique_ptr<engine::gui::Texture> EncodeString(std::string_view text, engine::gui::Color darkColor,
                                                              engine::gui::Color lightColor);
    static std::unique_ptr<engine::gui::Texture> EncodeString(std::string_view text, engine::gui::Color darkColor,
                                                              engine::gui::Color lightColor,
                                                              ErrorCorrectionLevel errorCorrectionLevel);
};

}  // namespace ZOdirid::QR
