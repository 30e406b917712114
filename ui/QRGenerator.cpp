/*
 * Turns text into a QR texture in three steps. SegmentFor picks the most compact mode that can
 * hold the whole text, Encode passes the bytes to libqrencode, and the last EncodeString overload
 * paints the dark modules over a light background. The shorter overloads only fill in default
 * colours and level L. Failures surface as exceptions, and the library's objects are freed by the
 * deleters on those paths too.
 */
#include "ui/QRGenerator.h"

#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Utf8Text.h"

namespace ZOdirid::QR {
namespace {

constexpr int kQuietZone = 4;
constexpr std::string_view kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

struct InputDeleter {
    void operator()(QRinput* input) const { QRinput_free(input); }
};
struct CodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// One segment's mode and bytes for the text.
struct Segment {
    QRencodeMode mode;
    std::string bytes;
};

// Decodes by lead byte without checking the sequence, so the input must be valid UTF-8; a
// truncated one would read past the end.
std::vector<char32_t> CodePoints(const std::string& utf8) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits: for two bytes 0x7F >> 2 is 0x1F. For C3 A9,
        // 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// The tests run from the narrowest set to the widest, and the order matters: digits also pass the
// alphanumeric test, which would cost more bits. One lower-case letter is enough to send the whole
// text to byte mode.
Segment SegmentFor(std::string_view text) {
    std::string utf8 = engine::io::Utf8Text::FromBytes(text);
    std::vector<char32_t> points = CodePoints(utf8);
    auto all = [&](auto test) {
        for (char32_t c : points)
            if (!test(c)) return false;
        return true;
    };
    if (all([](char32_t c) { return c >= '0' && c <= '9'; })) return {QR_MODE_NUM, utf8};
    // The c < 0x80 test must precede the cast: U+0141 would otherwise be cut to 0x41 and pass as
    // "A".
    if (all([](char32_t c) { return c < 0x80 && kAlphanumeric.find(static_cast<char>(c)) != std::string_view::npos; }))
        return {QR_MODE_AN, utf8};
    if (all([](char32_t c) { return c <= 0xFF; })) {
        std::string latin1;
        // Code points up to 0xFF equal their ISO-8859-1 bytes, so U+00E9 takes one byte here
        // instead of two in UTF-8.
        for (char32_t c : points) latin1.push_back(static_cast<char>(static_cast<unsigned char>(c)));
        return {QR_MODE_8, latin1};
    }
    return {QR_MODE_8, utf8};
}

QRecLevel LevelOf(ErrorCorrectionLevel level) {
    switch (level) {
        case ErrorCorrectionLevel::M: return QR_ECLEVEL_M;
        case ErrorCorrectionLevel::Q: return QR_ECLEVEL_Q;
        case ErrorCorrectionLevel::H: return QR_ECLEVEL_H;
        case ErrorCorrectionLevel::L: break;
    }
    return QR_ECLEVEL_L;
}

// Reads errno, so call it straight after the failed library call, before anything else can change
// it. ERANGE is blamed on the text's length and becomes invalid_argument; other errors become
// runtime_error.
[[noreturn]] void ThrowEncoderError(std::size_t bytes) {
    if (errno == ERANGE)
        throw std::invalid_argument("The text is too long for a QR code (" + std::to_string(bytes) + " bytes)");
    throw std::runtime_error(std::string("The QR encoder failed: ") + std::strerror(errno));
}

std::unique_ptr<QRcode, CodeDeleter> Encode(std::string_view text, ErrorCorrectionLevel level) {
    if (text.empty()) throw std::invalid_argument("A QR code needs a text to show");
    Segment segment = SegmentFor(text);
    // Version 0 lets the library choose the smallest symbol that fits the data at this level.
    std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(0, LevelOf(level)));
    if (!input) ThrowEncoderError(segment.bytes.size());
    auto* data = reinterpret_cast<const unsigned char*>(segment.bytes.data());
    if (QRinput_append(input.get(), segment.mode, static_cast<int>(segment.bytes.size()), data) != 0)
        ThrowEncoderError(segment.bytes.size());
    std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeInput(input.get()));
    if (!code) ThrowEncoderError(segment.bytes.size());
    return code;
}

}  // namespace

std::unique_ptr<engine::gui::Texture> QRGenerator::EncodeString(std::string_view text) {
    return EncodeString(text, engine::gui::Color::Black(), engine::gui::Color::White());
}

std::unique_ptr<engine::gui::Texture> QRGenerator::EncodeString(std::string_view text, engine::gui::Color darkColor,
                                                                engine::gui::Color lightColor) {
    return EncodeString(text, darkColor, lightColor, ErrorCorrectionLevel::L);
}

std::unique_ptr<engine::gui::Texture> QRGenerator::EncodeString(std::string_view text, engine::gui::Color darkColor,
                                                                engine::gui::Color lightColor,
                                                                ErrorCorrectionLevel errorCorrectionLevel) {
    std::unique_ptr<QRcode, CodeDeleter> code = Encode(text, errorCorrectionLevel);
    int modules = code->width;
    // For a symbol 21 modules wide, the side is (21 + 8) * 20 = 580 pixels.
    int side = (modules + 2 * kQuietZone) * PIXELS_PER_MODULE;
    auto texture = std::make_unique<engine::gui::Texture>(side, side, engine::gui::ToColor32(lightColor));
    engine::gui::Color32 dark = engine::gui::ToColor32(darkColor);
    for (int i = 0; i < modules; ++i) {
        for (int j = 0; j < modules; ++j) {
            // The low bit of each module byte says whether it is dark.
            if ((code->data[i * modules + j] & 1) == 0) continue;
            int x = (j + kQuietZone) * PIXELS_PER_MODULE;
            // Texture rows count from the bottom while symbol rows count from the top, so i is
            // flipped. With side 580, row 0 starts at 580 - 5 * 20 = 480, leaving 80 pixels of
            // quiet zone above it.
            int y = side - (i + kQuietZone + 1) * PIXELS_PER_MODULE;
            texture->FillBlock(x, y, PIXELS_PER_MODULE, PIXELS_PER_MODULE, dark);
        }
    }
    return texture;
}

}  // namespace ZOdirid::QR
