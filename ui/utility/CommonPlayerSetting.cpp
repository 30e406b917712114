/*
 * Applies its settings to the whole application once, on creation; changing the fields afterwards
 * has no effect by itself.
 */
#include "ui/utility/CommonPlayerSetting.h"

#include "engine/core/Application.h"

namespace OrloUtility {

void CommonPlayerSetting::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate);
    v.Field("neverSleep", &CommonPlayerSetting::neverSleep);
}

void CommonPlayerSetting::OnCreate() {
    engine::Application::SetTargetFrameRate(targetFrameRate);
    // With neverSleep false the current timeout is left as it is, not put back to a default.
    if (neverSleep) engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
}

}  // namespace OrloUtility
