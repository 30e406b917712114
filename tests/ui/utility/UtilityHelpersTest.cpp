/*
 * Checks the static helpers for layers, ranges, stopwatches, interpolation and names. Most are
 * called directly with fixed input, but UniformLerp reads the length of the current frame, so
 * those tests run the runner first. The caller owns the timer it advances. Failures show up as
 * exceptions or as log messages, depending on the helper.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <stdexcept>
#include <string>

#include "ui/UiTest.h"
#include "support/LogCapture.h"
#include "ui/utility/LayerUtility.h"
#include "ui/utility/MathUtility.h"
#include "ui/utility/RangeFloat.h"
#include "ui/utility/SMivoTools.h"
#include "ui/utility/ShowFPS.h"
#include "ui/utility/StopWatchUtil.h"

namespace {

using engine::SceneObject;
using OrloUtility::LayerUtility;
using OrloUtility::MathUtility;

class UtilityHelpersTest : public ui_test::UiTest {};

TEST_F(UtilityHelpersTest, GetLayerIndexIsTheHighestBitOfAMaskWithBit31Clear) {
    struct Case {
        std::int32_t mask;
        std::int32_t index;
        const char* what;
    };
    // The mask 8 + 32 = 40 gives 5, its highest bit. With bit 31 set the signed mask is negative,
    // and like an empty mask it gives -1 and one log message.
    const Case cases[] = {
        {1, 0, "layer 0"},
        {(1 << 3) | (1 << 5), 5, "two bits: the highest"},
        {1 << 30, 30, "highest usable bit"},
        {0, -1, "empty mask"},
        {INT32_MIN, -1, "bit 31"},
        {-1, -1, "every bit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each case, so the count covers that case alone.
        testing_support::LogCapture log;
        EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index);
        EXPECT_EQ(log.Count("获取layermask的序号时出错"), c.index < 0 ? 1 : 0);
    }
}

TEST_F(UtilityHelpersTest, GetLayerMaskFromIndexWrapsAt32) {
    // 33 is 1 more than 32, so both calls give the mask 2. Index 31 gives INT32_MIN, which
    // GetLayerIndex does not turn back into 31.
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(33), LayerUtility::GetLayerMaskFromIndex(1));
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(1), 2);
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(31), INT32_MIN);
}

TEST_F(UtilityHelpersTest, SetLayerRecursionReachesEveryDescendant) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* grandchild = SceneObject::Create("Grandchild", child);
    grandchild->SetActive(false);
    // The argument is a mask, not an index: 1 << 5 puts the objects on layer 5. Inactive
    // descendants are included.
    LayerUtility::SetLayerRecursion(*root, 1 << 5);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(grandchild->Layer(), 5);
    LayerUtility::SetLayer(*child, 1 << 2);
    EXPECT_EQ(child->Layer(), 2);
    EXPECT_EQ(grandchild->Layer(), 5);
}

TEST_F(UtilityHelpersTest, RangeFloatIncludesMinExcludesMaxAndDrawsInsideIt) {
    const OrloUtility::RangeFloat range(2, 5);
    EXPECT_TRUE(range.InsideRange(2));
    EXPECT_FALSE(range.InsideRange(5));
    EXPECT_FALSE(range.InsideRange(1.999f));
    for (int i = 0; i < 100; ++i) {
        const float value = range.Random();
        EXPECT_GE(value, 2);
        // The upper bound is allowed here, although InsideRange excludes it.
        EXPECT_LE(value, 5);
    }
}

TEST_F(UtilityHelpersTest, StopWatchLogsElapsedMillisecondsAndRejectsMisuse) {
    testing_support::LogCapture log;
    OrloUtility::StopWatchUtil::Start("load");
    // The refused second Start leaves the first watch running, so the Stop below still finds it.
    EXPECT_THROW(OrloUtility::StopWatchUtil::Start("load"), std::invalid_argument);
    OrloUtility::StopWatchUtil::Stop("load");
    ASSERT_EQ(log.Entries().size(), 1u);
    // The elapsed time differs from run to run, so only the form of the message is checked.
    EXPECT_TRUE(std::regex_match(log.Entries().front().message, std::regex("load : [0-9]+")));
    EXPECT_THROW(OrloUtility::StopWatchUtil::Stop("load"), std::out_of_range);
    OrloUtility::StopWatchUtil::Start("load");  // free again once stopped
    OrloUtility::StopWatchUtil::Stop("load");
}

TEST_F(UtilityHelpersTest, UniformLerpReachesItsTargetAtAUniformPace) {
    float timer = 0;
    float value = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        runner_.Frames(1);
        // Each call adds one frame of 0.125 seconds to timer, so it must be called once a frame.
        // After four calls the timer is 0.5 and the value 5.
        value = MathUtility::UniformLerp(0.0f, 10.0f, timer, 1.0f);
        if (frame == 4) {
            EXPECT_FLOAT_EQ(value, 5);  // half of the second
        }
    }
    EXPECT_FLOAT_EQ(value, 10);  // clamped after the second is over
    // Only the value is clamped; the timer runs on to 10 * 0.125.
    EXPECT_FLOAT_EQ(timer, 1.25f);

    float vectorTimer = 0;
    runner_.Frames(1);
    const engine::Vec3 v = MathUtility::UniformLerp(engine::Vec3{0, 0, 0}, engine::Vec3{8, 16, -8}, vectorTimer, 0.5f);
    // One frame is 0.125 of 0.5 seconds, a quarter of the way.
    EXPECT_EQ(v, (engine::Vec3{2, 4, -2}));

    float noTime = 0;
    // A duration of 0 gives the target straight away.
    EXPECT_FLOAT_EQ(MathUtility::UniformLerp(1.0f, 3.0f, noTime, 0.0f), 3);
}

TEST_F(UtilityHelpersTest, UniformLerpOfARotationStaysUnitLength) {
    float timer = 0;
    runner_.Frames(4);
    // Four frames have run, but the single call adds only the last one: 0.125 of 0.25 seconds is
    // halfway, 45 degrees.
    const engine::Quaternion half = MathUtility::UniformLerp(engine::Quaternion::Identity(),
                                                             engine::Quaternion::FromEuler({0, 0, 90}), timer, 0.25f);
    EXPECT_NEAR(half.ToEuler().z, 45, 1e-3f);
    // A plain average of the two quaternions would have a squared length of about 0.85, so the
    // result has to be normalized.
    EXPECT_NEAR(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w, 1, 1e-5f);
}

TEST_F(UtilityHelpersTest, MoveTowardsAngleTakesTheShorterArc) {
    // Each axis moves by up to 15 on its own, and the result is not wrapped back below 360.
    const engine::Vec3 moved = MathUtility::MoveTowardsAngle({350, 10, 0}, {10, 50, 5}, 15);
    EXPECT_FLOAT_EQ(moved.x, 365);  // across 0 rather than back through 180
    EXPECT_FLOAT_EQ(moved.y, 25);
    EXPECT_FLOAT_EQ(moved.z, 5);  // within reach: the target itself
}

TEST_F(UtilityHelpersTest, GetFuncNameNamesTheTypeAndTheMethod) {
    auto* fps = SceneObject::Create("Stats")->AddComponent<OrloUtility::ShowFPS>();
    EXPECT_EQ(SMivoTools::GetFuncName(nullptr, "Update"), "<null>");
    // Through a base pointer the name is still that of the actual type. An empty method name
    // leaves out the slash.
    EXPECT_EQ(SMivoTools::GetFuncName(static_cast<const engine::Component*>(fps), ""), "OrloUtility.ShowFPS");
    EXPECT_EQ(SMivoTools::GetFuncName(fps, "OnGUI"), "OrloUtility.ShowFPS/OnGUI");
}

TEST_F(UtilityHelpersTest, RemoveSpaceInStringKeepsOtherWhitespace) {
    // The tab stays; the plain spaces go, at the ends as well as in the middle.
    EXPECT_EQ(SMivoTools::RemoveSpaceInString(" a b\tc  "), "ab\tc");
}

}  // namespace
