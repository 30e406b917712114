/*
 * Tracks achievement progress in memory between Load and Save. Load joins each configuration row
 * with its saved state by type name, and AddProgress then updates that entry. Entries that can be
 * claimed are also held in _completeInfo, which drives the red dot. That set stores plain pointers
 * to objects owned by _achievementInfos, so both have to be rebuilt together.
 */
#include "progress/ModAchievement.h"

#include <algorithm>
#include <array>

#include "data/json/JObject.h"
#include "engine/core/Log.h"
#include "framework/DecimalText.h"
#include "framework/UI/Utils.h"
#include "lobby/RedPointController.h"
#include "progress/DataController.h"

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;

namespace {

// The order must follow the enumeration, whose first value is 1. The names are also the keys in
// the saved JSON, so a renamed entry loses its stored progress.
constexpr std::array<const char*, 15> kTypeNames{
    "GetThreeCombos",      "GainfourCombos",  "GetFiveCombos",     "ServingGuests",         "PlayDays",
    "Likes",               "GiveDishes",      "UseSuperKitchenware", "UseDoubleIncome",     "UseInstantCooking",
    "UseMoreGuests",       "UseMoreTime",     "UseExtraOpportunities", "UseMagicCandy",     "UseMagicCake"};

JObjectPtr ObjectOrEmpty(const ZOdirid::Data::Json::JTokenPtr& token) {
    JObjectPtr object = token ? token->GetObject() : nullptr;
    return object ? object : std::make_shared<JObject>();
}

// A target of 0 would make the progress rate NaN; the rate then counts as 0.
void LogZeroTargets(const std::string& name, const UI::AchievementData& data) {
    for (std::size_t tier = 0; tier < data.Target.size(); ++tier)
        if (data.Target[tier] == 0)
            engine::Log::Error("The achievement " + name + " has a target of 0 at tier " + DecimalText(tier));
}

}  // namespace

std::string ModAchievement::TypeName(AchievementType type) {
    // A type of 0 wraps round to a huge index, fails the range check and is written as the text
    // "0".
    const auto index = static_cast<std::size_t>(type) - 1;
    return index < kTypeNames.size() ? kTypeNames[index] : DecimalText(static_cast<int>(type));
}

void ModAchievement::Load() {
    const JObjectPtr saved = ObjectOrEmpty(UI::Utils::GetJson("AchievementInfo"));
    _achievementInfos.clear();
    _completeInfo.clear();
    for (const auto& [key, data] : DataController::Ins()->AchievementDict()) {
        const std::string name = TypeName(data.Type);
        // An achievement without saved state starts from an empty object.
        auto info = std::make_shared<AchievementInfo>(ObjectOrEmpty((*saved)[name]));
        info->AddData(data);
        LogZeroTargets(name, data);
        _achievementInfos.emplace_back(name, info);
        if (!info->IsMaxLevel() && info->IsComplete()) _completeInfo.insert(info.get());
    }
}

void ModAchievement::Save() {
    auto json = std::make_shared<JObject>();
    for (const auto& [name, info] : _achievementInfos) json->Add(name, info->ToJson());
    UI::Utils::SaveJson("AchievementInfo", json);
}

void ModAchievement::AddProgress(AchievementType type, int value) {
    const std::shared_ptr<AchievementInfo> info = Find(TypeName(type));
    if (!info || info->IsMaxLevel()) {
        engine::Log::Info("add");
        return;
    }
    info->AddProgress(value);
    // The insertion succeeds only the first time, so the red dot is raised once until
    // RemoveCompleteInfo takes the entry out. Without a controller the entry still counts for
    // ShowRedPoint.
    if (info->IsComplete() && _completeInfo.insert(info.get()).second)
        if (engine::Handle<RedPointController> redPoints = RedPointController::Ins())
            redPoints->SetAchievementPoint(true);
}

std::vector<std::shared_ptr<AchievementInfo>> ModAchievement::AchievementInfos() const {
    std::vector<std::shared_ptr<AchievementInfo>> list;
    for (const auto& entry : _achievementInfos) list.push_back(entry.second);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // This test comes before the rate, so an achievement at its maximum sorts behind an
        // unfinished one at 0.2 whatever its own rate is.
        if (a->IsMaxLevel() != b->IsMaxLevel()) return !a->IsMaxLevel();
        return a->ProgressRate() > b->ProgressRate();
    });
    return list;
}

// Returns null for a name that had no configuration row at Load; AddProgress relies on this.
std::shared_ptr<AchievementInfo> ModAchievement::Find(const std::string& name) const {
    for (const auto& [key, info] : _achievementInfos)
        if (key == name) return info;
    return nullptr;
}
