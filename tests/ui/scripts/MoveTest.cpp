/*
 * Checks that Move carries its object along its own forward axis, at a rate that follows the time
 * scale.
 */
#include <gtest/gtest.h>

#include "ui/scripts/ScriptTest.h"
#include "engine/core/Time.h"
#include "ui/scripts/Move.h"

namespace {

class MoveTest : public ui_test::ScriptTest {};

TEST_F(MoveTest, MovesForwardAlongItsOwnAxesInScaledTime) {
    object_->AddComponent<Move>();  // (0, 0, 10) a second
    transform_.SetLocalEulerAngles({0, 90, 0});  // forward is world +x
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.Position(), {10, 0, 0});

    // Half speed adds 5 to the 10 already covered, and a scale of 0 then adds nothing.
    engine::Time::SetTimeScale(0.5f);
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.Position(), {15, 0, 0});

    engine::Time::SetTimeScale(0);
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.Position(), {15, 0, 0});
}

}  // namespace
