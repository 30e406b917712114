/*
 * Checks EaseManager::EasingFromType(), which turns a start, an end, a time and a curve type into
 * the eased value. A table holds one expected result per row, most of them over 0 to 1, with some
 * rows for other ranges and for times outside 0 to 1. Further tests cover the linear fallback for
 * types without a curve of their own, the curves that hit their ends exactly and the exponential
 * ones that stop short.
 */
#include "ui/EaseManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table: the inputs of a call, the result expected from it and a label for the
// failure message.
struct EaseCase {
    EaseType type;
    // Added to the scaled curve: out-quad from 10 to 20 at 0.5 is 10 + 10 * 0.75 = 17.5.
    float start;
    // May lie below start, which makes the span negative: out-bounce from 1 to 0 at 0.5 is 1 -
    // 0.765625 = 0.234375.
    float end;
    // Not limited to 0...1: in-quad at 2 gives 2 * 2 = 4, while linear at 1.5 is held at 1.
    float t;
    float expected;
    const char* what;
};

using E = EaseType;

// Values worked out from the closed forms of each curve, over 0 -> 1 unless a row says otherwise.
const EaseCase kCurves[] = {
    {E::linear, 0, 1, 0.3f, 0.3f, "linear inside the range"},
    {E::easeInQuad, 0, 1, 0.5f, 0.25f, "in-quad"},
    {E::easeOutQuad, 0, 1, 0.5f, 0.75f, "out-quad"},
    {E::easeInOutQuad, 0, 1, 0.25f, 0.125f, "in-out-quad, first half"},
    {E::easeInOutQuad, 0, 1, 0.75f, 0.875f, "in-out-quad, second half"},
    {E::easeInCubic, 0, 1, 0.5f, 0.125f, "in-cubic"},
    {E::easeOutCubic, 0, 1, 0.5f, 0.875f, "out-cubic"},
    {E::easeInOutCubic, 0, 1, 0.25f, 0.0625f, "in-out-cubic, first half"},
    {E::easeInOutCubic, 0, 1, 0.75f, 0.9375f, "in-out-cubic, second half"},
    {E::easeInQuart, 0, 1, 0.5f, 0.0625f, "in-quart"},
    {E::easeOutQuart, 0, 1, 0.5f, 0.9375f, "out-quart"},
    {E::easeInOutQuart, 0, 1, 0.25f, 0.03125f, "in-out-quart, first half"},
    {E::easeInOutQuart, 0, 1, 0.75f, 0.96875f, "in-out-quart, second half"},
    {E::easeInQuint, 0, 1, 0.5f, 0.03125f, "in-quint"},
    {E::easeOutQuint, 0, 1, 0.5f, 0.96875f, "out-quint"},
    {E::easeInOutQuint, 0, 1, 0.25f, 0.015625f, "in-out-quint, first half"},
    {E::easeInOutQuint, 0, 1, 0.75f, 0.984375f, "in-out-quint, second half"},
    {E::easeInSine, 0, 1, 0.5f, 0.29289322f, "in-sine"},
    {E::easeOutSine, 0, 1, 0.25f, 0.38268343f, "out-sine"},
    {E::easeInOutSine, 0, 1, 0.25f, 0.14644661f, "in-out-sine"},
    {E::easeInOutSine, 0, 1, 0.9f, 0.97552826f, "in-out-sine, late"},
    {E::easeInExpo, 0, 1, 0, 0.0009765625f, "in-expo starts 2^-10 of the way in"},
    {E::easeInExpo, 0, 1, 0.75f, 0.17677670f, "in-expo"},
    {E::easeOutExpo, 0, 1, 1, 0.9990234f, "out-expo ends short of the end"},
    {E::easeOutExpo, 0, 1, 0.25f, 0.82322330f, "out-expo"},
    {E::easeInOutExpo, 0, 1, 0.25f, 0.015625f, "in-out-expo, first half"},
    {E::easeInOutExpo, 0, 1, 0.75f, 0.984375f, "in-out-expo, second half"},
    {E::easeInCirc, 0, 1, 0.5f, 0.13397460f, "in-circ"},
    {E::easeOutCirc, 0, 1, 0.25f, 0.66143783f, "out-circ"},
    {E::easeInOutCirc, 0, 1, 0.25f, 0.06698730f, "in-out-circ, first half"},
    {E::easeInOutCirc, 0, 1, 0.75f, 0.93301270f, "in-out-circ, second half"},
    {E::spring, 0, 1, 0.5f, 1.0510158f, "spring overshoots"},
    {E::spring, 0, 1, 0.1f, 0.31287664f, "spring, early"},
    {E::spring, 0, 1, 0.9f, 1.00421815f, "spring, late"},
    {E::easeOutBounce, 0, 1, 0.25f, 0.47265625f, "out-bounce, first arc"},
    {E::easeOutBounce, 0, 1, 0.5f, 0.765625f, "out-bounce, second arc"},
    {E::easeOutBounce, 0, 1, 0.75f, 0.97265625f, "out-bounce, second arc, late"},
    {E::easeOutBounce, 0, 1, 0.8f, 0.94f, "out-bounce, third arc"},
    {E::easeOutBounce, 0, 1, 0.95f, 0.98453125f, "out-bounce, last arc"},
    {E::easeOutBounce, 0, 1, 1, 1, "out-bounce lands on the end"},
    {E::easeInBounce, 0, 1, 0.5f, 0.234375f, "in-bounce"},
    {E::easeInBounce, 0, 1, 0.9f, 0.924375f, "in-bounce, late"},
    {E::easeInOutBounce, 0, 1, 0.25f, 0.1171875f, "in-out-bounce, first half"},
    {E::easeInOutBounce, 0, 1, 0.75f, 0.8828125f, "in-out-bounce, second half"},
    {E::easeInBack, 0, 1, 0.5f, -0.0876975f, "in-back dips below the start"},
    {E::easeInBack, 0, 1, 0.9f, 0.59117202f, "in-back, late"},
    {E::easeOutBack, 0, 1, 0.5f, 1.0876975f, "out-back overshoots"},
    {E::easeOutBack, 0, 1, 0.1f, 0.40882798f, "out-back, early"},
    {E::easeInOutBack, 0, 1, 0.25f, -0.09968184f, "in-out-back, first half"},
    {E::easeInOutBack, 0, 1, 0.75f, 1.09968184f, "in-out-back, second half"},
    {E::easeInElastic, 0, 1, 0.5f, -0.015625f, "in-elastic dips below the start"},
    {E::easeInElastic, 0, 1, 0.9f, -0.25f, "in-elastic, late"},
    {E::easeOutElastic, 0, 1, 0.5f, 1.015625f, "out-elastic overshoots"},
    {E::easeOutElastic, 0, 1, 0.1f, 1.25f, "out-elastic, early"},
    {E::easeInOutElastic, 0, 1, 0.25f, -0.0078125f, "in-out-elastic, first half"},
    {E::easeInOutElastic, 0, 1, 0.75f, 1.0078125f, "in-out-elastic, second half"},
    // Other ranges: the curve spans end - start and is shifted by start.
    {E::easeOutQuad, 10, 20, 0.5f, 17.5f, "a range away from zero"},
    {E::easeInOutElastic, -2, 2, 0.75f, 2.03125f, "a range across zero"},
    {E::easeOutBounce, 1, 0, 0.5f, 0.234375f, "a falling range"},
    {E::spring, 5, 3, 0.5f, 2.8979684f, "a falling spring"},
    // Outside 0...1 every curve but linear and spring extrapolates.
    {E::easeInQuad, 0, 1, 2, 4, "in-quad beyond the end"},
    {E::easeOutCubic, 0, 1, -1, -7, "out-cubic before the start"},
    {E::easeInExpo, 0, 1, 2, 1024, "in-expo beyond the end"},
    {E::easeInBack, 0, 1, -1, -4.40316f, "in-back before the start"},
    {E::linear, 0, 1, 1.5f, 1, "linear clamps above"},
    {E::linear, 0, 1, -0.5f, 0, "linear clamps below"},
    {E::spring, 0, 1, 2, 1, "spring clamps above"},
    {E::spring, 0, 1, -1, 0, "spring clamps below"},
};

// The remaining rows still run after one fails, because EXPECT_NEAR() does not end the test.
TEST(EaseManager, CurvesMatchTheirEquations) {
    for (const EaseCase& c : kCurves) {
        // Names the row in a failure message, as the check itself reads the same for all of them.
        SCOPED_TRACE(std::string(c.what) + " (type " + std::to_string(static_cast<int>(c.type)) + ")");
        // The tolerance is absolute: floats above 16 are at least 1.9e-6 apart, so the rows that
        // expect 17.5 and 1024 have to match exactly.
        EXPECT_NEAR(EaseManager::EasingFromType(c.start, c.end, c.t, c.type), c.expected, 1e-6f);
    }
}

TEST(EaseManager, PunchAndUnknownTypesEaseLinearlyAndClamp) {
    // Plain numbers instead of enumerator names let the loop include values such as -1, which are
    // cast below.
    for (int type : {21, 32, 33, -1}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto ease = static_cast<EaseType>(type);
        EXPECT_FLOAT_EQ(EaseManager::EasingFromType(0, 1, 0.3f, ease), 0.3f);
        // The clamped ends are compared exactly, unlike the value inside the range, which may be a
        // few float steps off.
        EXPECT_EQ(EaseManager::EasingFromType(0, 1, -0.5f, ease), 0);
        EXPECT_EQ(EaseManager::EasingFromType(0, 1, 1.5f, ease), 1);
    }
}

// These curves swing past their range on the way, so landing on the ends is a promise of its own.
TEST(EaseManager, ElasticAndSpringCurvesHitTheirEndsExactly) {
    for (EaseType type : {E::easeInElastic, E::easeOutElastic, E::easeInOutElastic, E::spring}) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(type)));
        // With a range of 3 to 7, a result left on the 0 to 1 scale or a visible remainder of the
        // swing would fail.
        EXPECT_EQ(EaseManager::EasingFromType(3, 7, 0, type), 3);
        EXPECT_EQ(EaseManager::EasingFromType(3, 7, 1, type), 7);
    }
}

// The curves are built on powers of two, which shrink but don't reach 0, so a gap remains at one
// end.
TEST(EaseManager, ExponentialCurvesNeverReachTheirEnds) {
    // 2^-10 is about 0.00098, so the value is already ahead of the start at time 0.
    EXPECT_GT(EaseManager::EasingFromType(0, 1, 0, E::easeInExpo), 0);
    // 1 - 2^-10 is about 0.99902, so a caller that needs the end value has to set it itself.
    EXPECT_LT(EaseManager::EasingFromType(0, 1, 1, E::easeOutExpo), 1);
    // 50 * (2 - 2^-10) is about 99.951: the gap is half as large as for out-expo, because the
    // second half covers half the range.
    EXPECT_LT(EaseManager::EasingFromType(0, 100, 1, E::easeInOutExpo), 100);
}

}  // namespace
