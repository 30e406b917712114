/*
 * Checks that a capture records level and text in order, and that its end restores the previous
 * sink, here an empty one.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

TEST(Log, CaptureRecordsLevelAndTextThenRestores) {
    {
        testing_support::LogCapture capture;
        engine::Log::Info("a");
        engine::Log::Warning("b");
        engine::Log::Error("c");
        ASSERT_EQ(capture.Entries().size(), 3u);
        EXPECT_EQ(capture.Entries()[1].level, engine::LogLevel::Warning);
        EXPECT_EQ(capture.Entries()[2].message, "c");
    }
    EXPECT_FALSE(engine::Log::SetSink({}));
}
