/*
 * Numbers the achievement kinds; DataController casts the first cell of an "Achievement" row to
 * this type and finds rows by the same number.
 */
#pragma once

#include <cstdint>

// The fifteen lifelong achievement counters.
enum class AchievementType : std::int32_t {
    GetThreeCombos = 1,
    GainfourCombos = 2,
    GetFiveCombos = 3,
    ServingGuests = 4,
    PlayDays = 5,
    Likes = 6,
    GiveDishes = 7,
    UseSuperKitchenware = 8,
    UseDoubleIncome = 9,
    UseInstantCooking = 10,
    UseMoreGuests = 11,
    UseMoreTime = 12,
    UseExtraOpportunities = 13,
    UseMagicCandy = 14,
    UseMagicCake = 15,
};
