#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/layout/ObjectReferenceType.h"

namespace UI {

// The lobby's free-diamond button: a rewarded video for 20 diamonds, which fly to the diamond
// counter; once they have landed the button rests for two minutes, also across restarts.
class FreeDiamond : public engine::Behaviour {
public:
    static constexpr float resetTime = 120.0f;
    static constexpr int kReward = 20;
    // Unix seconds of the last reward paid.
    static constexpr const char* kStartTimeKey = "startTime";

    engine::Handle<engine::gui::Button> buttonSelf;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("buttonSelf", &FreeDiamond::buttonSelf); }

    void OnFreeDiamondClick();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnVideoOver(bool watched);
};

}  // namespace UI

FK_TYPE_NAME(UI::FreeDiamond, "UI.FreeDiamond")
