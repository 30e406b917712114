/*
 * Checks the easing curves as pure functions from progress to eased progress. Both ends must be
 * hit exactly, while points in between are compared with a small tolerance and may leave the range
 * from 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;
using engine::EaseProgress;

TEST(Ease, EveryCurveRunsExactlyFromZeroToOne) {
    for (Ease ease : {Ease::OutQuad, Ease::Linear, Ease::InBack, Ease::Flash}) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(ease)));
        EXPECT_EQ(EaseProgress(ease, 0), 0);
        EXPECT_EQ(EaseProgress(ease, 1), 1);
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
        const char* what;
    };
    // Out-quad at 0.25 gives 1 - 0.75^2 = 0.4375. The two flash values agree with (1 - 2^(-10t)) /
    // (1 - 2^-10), which at 0.5 is 0.96875 / 0.99902 = 0.969697.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f, "linear keeps the progress"},
        {Ease::OutQuad, 0.5f, 0.75f, "the default slows down: 1 - (1 - t)^2"},
        {Ease::OutQuad, 0.25f, 0.4375f, "the default, early"},
        {Ease::InBack, 0.5f, -0.0876975f, "in-back first backs away from the end"},
        {Ease::InBack, 0.9f, 0.59117202f, "in-back then accelerates into it"},
        {Ease::Flash, 0.5f, 0.96969697f, "flash covers nearly all the way by half time"},
        {Ease::Flash, 0.1f, 0.50048876f, "flash darts off at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(EaseProgress(c.ease, c.t), c.expected, 1e-6f);
    }
}

}  // namespace
