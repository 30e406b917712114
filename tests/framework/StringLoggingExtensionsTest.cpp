/*
 * Checks that each helper puts its opening and closing tag around the message, with colors given
 * as a LogColors value or as text.
 */
#include <gtest/gtest.h>

#include "framework/StringLoggingExtensions.h"

TEST(StringLoggingExtensionsTest, WrapsTheMessageInRichTextTags) {
    EXPECT_EQ(StringLoggingExtensions::Colored("orders: 3", LogColors::aqua), "<color=aqua>orders: 3</color>");
    EXPECT_EQ(StringLoggingExtensions::Colored("x", LogColors::yellow), "<color=yellow>x</color>");
    EXPECT_EQ(StringLoggingExtensions::Colored("x", "#ff0000"), "<color=#ff0000>x</color>");
    EXPECT_EQ(StringLoggingExtensions::Bold("x"), "<b>x</b>");
    EXPECT_EQ(StringLoggingExtensions::Italics("x"), "<i>x</i>");
    // A negative size goes into the tag unchanged, without clamping.
    EXPECT_EQ(StringLoggingExtensions::Sized("x", -14), "<size=-14>x</size>");
}
