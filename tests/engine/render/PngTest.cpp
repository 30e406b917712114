/*
 * Checks the PNG codec by round trips through memory and through a file, and by feeding it damaged
 * bytes. Frames are encoded first, then decoded as they are or after png_bytes has edited the
 * encoded string. Failures must arrive as PngError with a text that names the origin passed to
 * Decode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <string>

#include "engine/io/TempDir.h"
#include "PngBytes.h"
#include "engine/io/LocalFile.h"
#include "engine/render/Png.h"

namespace {

using engine::gui::Color32;
using engine::render::FrameBuffer;
using engine::render::Png;
using engine::render::PngError;
using testing::HasSubstr;

TEST(Png, EncodesAndDecodesEveryChannelTopRowFirst) {
    FrameBuffer frame(3, 2, {0, 0, 0, 0});
    frame.SetPixel(0, 0, {255, 0, 0, 255});
    frame.SetPixel(2, 0, {1, 2, 3, 4});
    frame.SetPixel(1, 1, {10, 200, 30, 128});
    engine::render::PngImage image = Png::Decode(Png::Encode(frame), "frame");
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, frame.Pixels());
    EXPECT_TRUE(image.texts.empty());
}

TEST(Png, ReadsTextChunks) {
    std::string bytes = png_bytes::WithText(Png::Encode(FrameBuffer(1, 1)), {{"sprite", R"({"border":[1,2,3,4]})"}, {"note", "x"}});
    engine::render::PngImage image = Png::Decode(bytes, "with text");
    EXPECT_EQ(image.texts.at("sprite"), R"({"border":[1,2,3,4]})");
    EXPECT_EQ(image.texts.at("note"), "x");
}

TEST(Png, RefusesWhatItCannotReadNamingTheOrigin) {
    std::string good = Png::Encode(FrameBuffer(4, 4));
    // Cut at 40 bytes, the file keeps its signature and header chunk (8 + 25 = 33 bytes) and stops
    // inside the next chunk. The header that claims a width of 9000 carries a checksum that fits,
    // so the file is refused for its size and not for its checksum.
    const std::pair<std::string, std::string> cases[] = {
        {"", "is not a PNG file"},
        {"GIF89a and more", "is not a PNG file"},
        {good.substr(0, 40), "cannot be read as PNG"},
        {png_bytes::WithSize(good, 9000, 4), "at most 8192 on a side"},
    };
    for (const auto& [bytes, message] : cases) {
        try {
            Png::Decode(bytes, "UI/Broken.png");
            ADD_FAILURE() << message;
        } catch (const PngError& error) {
            EXPECT_THAT(error.what(), HasSubstr("UI/Broken.png")) << message;
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(Png, WritesAFileWholeOrNotAtAll) {
    engine::io::TempDir dir;
    FrameBuffer frame(2, 2, {9, 8, 7, 255});
    Png::WriteFile(frame, dir / "shot.png");
    EXPECT_EQ(Png::Decode(engine::io::LocalFile::Read(dir / "shot.png"), "shot").pixels, frame.Pixels());
    // The missing directory must not be created on the way to the error.
    EXPECT_THROW(Png::WriteFile(frame, dir / "missing" / "shot.png"), PngError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
