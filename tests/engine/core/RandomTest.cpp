/*
 * Checks that engine::Random keeps its draws inside half-open ranges, hands back the lower bound
 * when a range is empty or reversed, and replays the same sequence for the same seed.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

TEST(Random, RangesStayInBoundsAndEmptyRangesGiveLo) {
    engine::Random random(42);
    struct Case {
        int lo, hi;
    };
    // The last case spans every int: hi - lo is 4294967295 there, which a signed 32-bit width
    // could not hold.
    for (Case c : {Case{0, 1}, Case{-3, 3}, Case{5, 6}, Case{-2147483647 - 1, 2147483647}}) {
        for (int i = 0; i < 200; ++i) {
            const int v = random.Int(c.lo, c.hi);
            EXPECT_GE(v, c.lo);
            EXPECT_LT(v, c.hi);
        }
    }
    EXPECT_EQ(random.Int(7, 7), 7);    // empty
    EXPECT_EQ(random.Int(9, 2), 9);    // reversed
    EXPECT_EQ(random.Float(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Float(3, 1), 3);
    for (int i = 0; i < 200; ++i) {
        const float f = random.Float(-1, 1);
        EXPECT_GE(f, -1);
        EXPECT_LE(f, 1);
    }
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const float unit = random.Value();
        ASSERT_GE(unit, 0);
        ASSERT_LT(unit, 1);
        low = low || unit < 0.5f;
        high = high || unit >= 0.5f;
    }
    EXPECT_TRUE(low && high);
}

TEST(Random, SameSeedGivesSameSequenceAndCoversTheRange) {
    engine::Random a(7), b(7);
    std::vector<int> seen(4);
    for (int i = 0; i < 400; ++i) {
        const int v = a.Int(0, 4);
        EXPECT_EQ(v, b.Int(0, 4));
        ++seen[v];
    }
    // 400 draws over four values average 100 each, and the fixed seed makes the counts repeatable.
    for (int count : seen) EXPECT_GT(count, 50);
}
