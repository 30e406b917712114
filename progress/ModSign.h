#pragma once

#include <array>
#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "framework/IMod.h"
#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"
#include "progress/SignState.h"

// The seven-day sign-in: decides at start-up which slot of the week is offered today and opens the
// daily-bonus dialog a second later when one is waiting.
class ModSign : public Singleton<ModSign>, public UI::IMod {
public:
    static constexpr int kSlots = 7;

    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    void Load() override;
    void Save() override;

    // Records a claim at time t (Unix seconds); a second claim on the same day alters nothing.
    void LastSignTime(std::int64_t t);
    // The reward multiplier of the video claim ("IsDoubleSign"), 0 when missing.
    int RewardMagnification() const;
    // The local midnight of the last day whose first start was processed, 0 when missing.
    std::int64_t RefreshTime() const;
    // Some slot is offered today.
    bool CanSign() const;
    // Every slot is claimed.
    bool IsFullSign() const;
    // Opens the daily-bonus dialog when a slot is offered and the tutorial is finished.
    void ShowDialog();

    // The week, read by the daily-bonus dialog.
    std::array<SignState, kSlots> _signInfos{};
    // The slot offered today (0 … 6).
    int TodayNum = 0;

private:
    void StartDay(std::int64_t today);
    void ReplaceEveryState(SignState from, SignState to);
    void OfferAfterLastClaim();
    void StartWeek();

    std::int64_t _lastSignTime = 0;
    // Whole days from the last claim to today, plus 1.
    std::int64_t _lastDay = 0;
};

FK_TYPE_NAME(ModSign, "ModSign")
