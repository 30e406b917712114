#pragma once

#include <string>

#include "data/json/JObject.h"
#include "data/json/JToken.h"
#include "progress/AchievementData.h"
#include "progress/AchievementType.h"

// One achievement's state: tiers claimed and the lifelong counter, over its configuration.
class AchievementInfo {
public:
    // Reads "Progress" and "Level" from the saved object (0 when missing).
    explicit AchievementInfo(const ZOdirid::Data::Json::JTokenPtr& token);

    int Level = 0;     // tiers claimed, 0 … 3; 3 means finished
    int Progress = 0;  // never reset by a claim
    const int MaxLevel = 2;
    UI::AchievementData Data;

    void AddData(const UI::AchievementData& data) { Data = data; }
    void AddProgress(int value) { Progress += value; }
    // {"Progress": …, "Level": …}
    ZOdirid::Data::Json::JObjectPtr ToJson() const;
    // Claims the current tier; the achievement stays claimable when the next tier is already met.
    void Finish();

    AchievementType Type() const { return Data.Type; }
    const std::string& DetailTitle() const { return Data.Content[0]; }
    int Targt() const { return Data.Target[Tier()]; }
    int Reward() const { return Data.reward[Tier()]; }
    bool IsComplete() const { return Progress >= Targt(); }
    bool IsMaxLevel() const { return Level > MaxLevel; }
    // Progress over target, not clamped; 0 for a target of 0 (a data fault, logged at load).
    float ProgressRate() const;

private:
    int Tier() const { return Level < MaxLevel ? Level : MaxLevel; }
};
