#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/core/TypeNames.h"

namespace OrloUtility {

// A frame-rate read-out near the bottom-left corner of the screen: red below 30 frames a second,
// green otherwise, sized for a screen 640 pixels high and scaled with the screen's height.
class ShowFPS : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    std::int32_t fontSize = 16;
    // Real seconds between two measurements.
    float updateInterval = 0.1f;
    // When the current measurement began, in real seconds since start-up.
    float lastInterval = 0;
    // Frames counted in the current measurement.
    std::int32_t frames = 0;
    // The last measured frame rate.
    float fps = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGUI();

    engine::gui::GuiStyle style;
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::ShowFPS, "OrloUtility.ShowFPS")
