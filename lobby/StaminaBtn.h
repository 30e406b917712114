#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"

// The main board's stamina count. Each time it shows it pays out the points that came back while
// the player was away and counts the current period down; its plus button offers more.
class StaminaBtn : public engine::Behaviour {
public:
    engine::Handle<engine::gui::Text> staminaNumText;
    engine::Handle<engine::gui::Button> AddBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("staminaNumText", &StaminaBtn::staminaNumText);
        v.Field("AddBtn", &StaminaBtn::AddBtn);
    }

    // Seconds for a spent point to come back.
    static constexpr std::int64_t kPeriod = 1800;

    // The stored remaining time of the current period, in seconds.
    static std::int64_t RemainingTime();
    static void RemainingTime(std::int64_t seconds);

    // Raised when the countdown runs out and its point is paid.
    engine::MulticastDelegate<void()> PeriodOver;

    void OnAddStaminaClick();
    void OnStaminaNumChange();
    void CalcTimeToShowStamina();
    engine::Routine MainBoardCountDown();
    // Starts the countdown unless it is running; an expiry ends it until the next enabling.
    void StartCountDown();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::MulticastDelegate<void()>::Listener listener_;
    engine::RoutineHandle countDown_;
};

FK_TYPE_NAME(StaminaBtn, "StaminaBtn")
