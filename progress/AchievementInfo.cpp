/*
 * Keeps one achievement's claimed tiers and counter, writes both to JSON and measures progress
 * against the current tier's target.
 */
#include "progress/AchievementInfo.h"

#include <memory>

#include "progress/ModAchievement.h"

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;

AchievementInfo::AchievementInfo(const ZOdirid::Data::Json::JTokenPtr& token)
    : Level((*token)["Level"]->OptInt(0)), Progress((*token)["Progress"]->OptInt(0)) {}

ZOdirid::Data::Json::JObjectPtr AchievementInfo::ToJson() const {
    auto json = std::make_shared<JObject>();
    json->Add("Progress", JToken::Create(Progress));
    json->Add("Level", JToken::Create(Level));
    return json;
}

void AchievementInfo::Finish() {
    if (Level <= MaxLevel) ++Level;
    // After the increment IsComplete tests the next tier: with targets 10, 20, 30 and progress 25,
    // the first claim skips the removal and the second asks for it.
    if (IsMaxLevel() || !IsComplete())
        if (engine::Handle<ModAchievement> mod = ModAchievement::Ins()) mod->RemoveCompleteInfo(*this);
}

float AchievementInfo::ProgressRate() const {
    const int target = Targt();
    return target == 0 ? 0.0f : static_cast<float>(Progress) / static_cast<float>(target);
}
