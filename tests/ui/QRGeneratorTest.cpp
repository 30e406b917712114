/*
 * Checks the pictures that QRGenerator paints, in three ways: by reading them back with an
 * external decoder, by looking at single pixels, and by their width. The width is enough to tell
 * the symbol's version, and with a text chosen at the edge of a capacity the version tells how the
 * text was encoded.
 */
#include "ui/QRGenerator.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/QRReader.h"

using engine::gui::Color;
using engine::gui::Color32;
using engine::gui::Texture;
using ZOdirid::QR::QRGenerator;

namespace {

// The side of the picture of a symbol of the given version (21 modules for version 1, 4 more for
// each version after it), with its quiet zone.
int SideOfVersion(int version) { return (17 + 4 * version + 8) * QRGenerator::PIXELS_PER_MODULE; }

// Whether the module in matrix row i, column j (the quiet zone not counted) is painted dark.
bool IsDark(const Texture& texture, int i, int j) {
    // Columns count from the left, but texture rows count from the bottom while matrix rows count
    // from the top, so y is taken from the height. The 10 is half of a 20-pixel module and hits
    // its middle. Module (0, 0) of a 580-pixel picture starts at (80, 480) and is sampled at (90,
    // 490). The comparison is with pure black, so this works for the default colours.
    int x = (j + 4) * QRGenerator::PIXELS_PER_MODULE;
    int y = texture.Height() - (i + 4 + 1) * QRGenerator::PIXELS_PER_MODULE;
    return texture.GetPixel(x + 10, y + 10) == Color32{0, 0, 0, 255};
}

class QRGeneratorTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so without the decoder the tests
    // of size and pixels fail as well.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(testing_support::kZbarImg)) << "the QR tests read codes back with zbarimg (Debian: zbar-tools)";
    }
};

TEST_F(QRGeneratorTest, CodeOfAnAddressReadsBackAsTheSameText) {
    // One text is plain ASCII, one has characters outside ISO-8859-1, and one has accents that fit
    // into it. Whatever bytes go into the symbol, the decoder must give back the same UTF-8.
    for (std::string text : {"https://www.example.com/fourkitchens/feedback?id=42&lang=en", "二维码 https://例子.com",
                             "Crème brûlée"}) {
        std::unique_ptr<Texture> texture = QRGenerator::EncodeString(text);
        EXPECT_EQ(testing_support::DecodeQR(*texture), text);
    }
}

// Version 1 has 21 modules, and 4 on both sides make 29; at 20 pixels each that is 580. The quiet
// zone is 80 pixels wide, so the symbol covers 80 to 499. A colour component of 0.5 becomes 128.
TEST_F(QRGeneratorTest, VersionOneSymbolHasALightQuietZoneOfFourModules) {
    std::unique_ptr<Texture> texture = QRGenerator::EncodeString("HELLO", {0.5f, 0, 0, 1}, {1, 1, 0.5f, 1});
    ASSERT_EQ(texture->Width(), 580);
    ASSERT_EQ(texture->Height(), 580);
    Color32 light{255, 255, 128, 255};
    Color32 dark{128, 0, 0, 255};
    for (int y = 0; y < 580; ++y) {
        for (int x = 0; x < 580; ++x) {
            bool inZone = x < 80 || x >= 500 || y < 80 || y >= 500;
            // ASSERT ends the test at the first wrong pixel; EXPECT could report hundreds of
            // thousands.
            if (inZone) ASSERT_EQ(texture->GetPixel(x, y), light) << x << ", " << y;
            else ASSERT_TRUE(texture->GetPixel(x, y) == light || texture->GetPixel(x, y) == dark);
        }
    }
}

TEST_F(QRGeneratorTest, SymbolStandsUprightWithItsFirstRowAtTheTop) {
    std::unique_ptr<Texture> texture = QRGenerator::EncodeString("HELLO");
    EXPECT_TRUE(IsDark(*texture, 0, 0)) << "finder pattern, top left";
    EXPECT_TRUE(IsDark(*texture, 0, 20)) << "finder pattern, top right";
    EXPECT_TRUE(IsDark(*texture, 20, 0)) << "finder pattern, bottom left";
    // The three finders look the same when rows and columns are swapped. This module does not:
    // swapped, it would land at row 8, column 13.
    EXPECT_TRUE(IsDark(*texture, 13, 8)) << "the dark module above the bottom-left finder";
    EXPECT_FALSE(IsDark(*texture, 7, 7)) << "separator";
}

// The capacities at level L: version 1 holds 41 digits, 25 alphanumerics or 17 bytes; version 3
// holds 53 bytes. A size past one of them shows which mode and which bytes were encoded.
TEST_F(QRGeneratorTest, TextGoesIntoOneSegmentOfTheNarrowestModeThatHoldsIt) {
    struct Case {
        std::string text;
        int version;
        const char* what;
    };
    // The 34 digits and a letter would fit into version 1 if split into a numeric and a byte
    // segment (148 of 152 bits); as 35 bytes they need version 3. The euro sign is not in
    // ISO-8859-1, so it turns the whole text into UTF-8: 3 + 16 * 2 = 35 bytes.
    const Case cases[] = {
        {std::string(41, '7'), 1, "digits: numeric mode"},
        {std::string(42, '7'), 2, "one digit too many for version 1"},
        {"HELLO WORLD $%*+-./:0123456", 2, "27 alphanumerics"},
        {std::string(25, 'A'), 1, "alphanumeric mode"},
        {std::string(17, 'a'), 1, "lower case: byte mode"},
        {std::string(18, 'a'), 2, "one byte too many for version 1"},
        {std::string(34, '1') + "a", 3, "one byte segment, not digits and a byte"},
        {[] { std::string s; for (int i = 0; i < 17; ++i) s += "é"; return s; }(), 1, "ISO-8859-1: one byte each"},
        {[] { std::string s = "€"; for (int i = 0; i < 16; ++i) s += "é"; return s; }(), 3, "UTF-8: 35 bytes"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Texture> texture = QRGenerator::EncodeString(c.text);
        EXPECT_EQ(texture->Width(), SideOfVersion(c.version)) << c.what;
        EXPECT_EQ(texture->Width() % QRGenerator::PIXELS_PER_MODULE, 0);
    }
}

// Seventeen bytes just fill version 1 at level L. At level H versions 1 and 2 hold 7 and 14 bytes,
// so version 3 with its 24 is the first that fits.
TEST_F(QRGeneratorTest, HigherLevelNeedsALargerSymbol) {
    using ZOdirid::QR::ErrorCorrectionLevel;
    std::string text(17, 'a');
    EXPECT_EQ(QRGenerator::EncodeString(text, Color::Black(), Color::White(), ErrorCorrectionLevel::L)->Width(),
              SideOfVersion(1));
    std::unique_ptr<Texture> high = QRGenerator::EncodeString(text, Color::Black(), Color::White(), ErrorCorrectionLevel::H);
    EXPECT_EQ(high->Width(), SideOfVersion(3));
    EXPECT_EQ(testing_support::DecodeQR(*high), text);
}

// Version 40 at level L holds 2953 bytes, so that length must still pass, with a picture of 185 *
// 20 = 3700 pixels a side.
TEST_F(QRGeneratorTest, EmptyOrOverlongTextIsRefused) {
    EXPECT_THROW(QRGenerator::EncodeString(""), std::invalid_argument);
    EXPECT_THROW(QRGenerator::EncodeString(std::string(3000, 'a')), std::invalid_argument);
    EXPECT_EQ(QRGenerator::EncodeString(std::string(2953, 'a'))->Width(), SideOfVersion(40)) << "the largest symbol";
}

}  // namespace
