/*
 * Starts a routine that waits out the delay and then destroys the owning object.
 */
#include "ui/utility/AutoDestroy.h"

#include "engine/core/SceneObject.h"

namespace OrloUtility {

void AutoDestroy::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("delay", &AutoDestroy::delay);
    v.Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
}

void AutoDestroy::OnStart() { StartRoutine(DestroyLater()); }

engine::Routine AutoDestroy::DestroyLater() {
    // The flag is read once, before the wait, so changing it later does not switch clocks.
    if (ignoreTimeScale)
        co_await engine::WaitRealSeconds(delay);
    else
        co_await engine::WaitSeconds(delay);
    Owner().Destroy();
}

}  // namespace OrloUtility
