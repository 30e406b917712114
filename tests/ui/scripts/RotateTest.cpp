/*
 * Checks that Rotate turns its object by eulerAngle degrees a second, counted in game time or in
 * real time depending on its timeScale flag.
 */
#include <gtest/gtest.h>

#include "ui/scripts/ScriptTest.h"
#include "engine/core/Time.h"
#include "ui/scripts/Rotate.h"

namespace {

class RotateTest : public ui_test::ScriptTest {};

TEST_F(RotateTest, SpinsInScaledOrRealTimeAsSet) {
    struct Case {
        const char* what;
        bool timeScale;
        float gameTimeScale;
        float yawAfterOneSecond;
    };
    // At half speed, one real second is half a game second, so 90 degrees a second gives 45. The
    // last two cases differ only in the flag, which decides whether a pause stops the spin.
    const Case cases[] = {
        {"scaled time at normal speed", true, 1, 90},
        {"scaled time at half speed", true, 0.5f, 45},
        {"scaled time while paused stops", true, 0, 0},
        {"real time while paused keeps spinning", false, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* object = engine::SceneObject::Create(c.what);
        auto* rotate = object->AddComponent<Rotate>();
        rotate->eulerAngle = {0, 90, 0};
        rotate->timeScale = c.timeScale;
        // Each case sets the global scale itself, so none depends on what the one before it left
        // behind.
        engine::Time::SetTimeScale(c.gameTimeScale);
        runner_.Seconds(1);
        ui_test::ExpectNear(object->GetTransform().LocalEulerAngles(), {0, c.yawAfterOneSecond, 0});
        object->Destroy();
    }
}

TEST_F(RotateTest, DefaultsDoNotTurn) {
    object_->AddComponent<Rotate>();
    transform_.SetLocalEulerAngles({10, 20, 30});
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.LocalEulerAngles(), {10, 20, 30});
}

}  // namespace
