/*
 * Feeds good and malformed text to the two ScreenSettings parsers, which either return a value or
 * throw std::invalid_argument. Tables cover what is accepted, and separate checks then confirm
 * that the numbers land in the right fields.
 */
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "engine/platform/ScreenSettings.h"

using engine::gui::Rect;
using engine::platform::ScreenSettings;

namespace {

TEST(ScreenSettings, SizesAndSafeAreasAreReadStrictly) {
    // The limits are tested on both sides: 1 and 16384 pass, 0 and 16385 fail. The separator is a
    // lower-case x, and a leading space, a sign or a fraction is refused.
    const std::pair<const char*, bool> sizes[] = {
        {"540x960", true}, {"1x16384", true}, {"0x960", false},    {"540x16385", false}, {"540", false},
        {"540x", false},   {"x960", false},   {"540x960x2", false}, {"540X960", false},   {" 540x960", false},
        {"54.0x960", false}, {"-540x960", false}, {"", false},
    };
    for (const auto& [text, good] : sizes) {
        if (good) {
            EXPECT_NO_THROW(ScreenSettings::ParseSize(text)) << text;
        } else {
            EXPECT_THROW(ScreenSettings::ParseSize(text), std::invalid_argument) << text;
        }
    }
    EXPECT_EQ(ScreenSettings::ParseSize("1080x1920").width, 1080);
    EXPECT_EQ(ScreenSettings::ParseSize("1080x1920").height, 1920);

    // An origin may be negative and a size may be zero, but a negative, infinite or NaN size is
    // refused, as is a space after a comma.
    const std::pair<const char*, bool> areas[] = {
        {"0,0,540,900", true}, {"-10,20.5,560,0", true}, {"0,0,540", false},   {"0,0,540,900,1", false},
        {"0,0,-1,900", false}, {"0,0,540,inf", false},   {"0,0,540,nan", false}, {"0, 0,540,900", false},
        {"a,0,540,900", false}, {"", false},
    };
    for (const auto& [text, good] : areas) {
        if (good) {
            EXPECT_NO_THROW(ScreenSettings::ParseSafeArea(text)) << text;
        } else {
            EXPECT_THROW(ScreenSettings::ParseSafeArea(text), std::invalid_argument) << text;
        }
    }
    const Rect area = ScreenSettings::ParseSafeArea("-10,20.5,560,0");
    EXPECT_EQ(area.x, -10);
    EXPECT_EQ(area.y, 20.5f);
    EXPECT_EQ(area.width, 560);
    EXPECT_EQ(area.height, 0);
}

}  // namespace
