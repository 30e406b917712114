#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "framework/IMod.h"
#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"
#include "progress/AchievementInfo.h"
#include "progress/AchievementType.h"

// The fifteen lifelong achievements: their counters and claimed tiers, saved as one JSON document
// under "AchievementInfo".
class ModAchievement : public Singleton<ModAchievement>, public UI::IMod {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    void Load() override;
    void Save() override;

    // Counts a play event; a type without configuration, or a finished achievement, is logged and ignored.
    void AddProgress(AchievementType type, int value);
    void RemoveCompleteInfo(const AchievementInfo& info) { _completeInfo.erase(&info); }
    // Some achievement is claimable.
    bool ShowRedPoint() const { return !_completeInfo.empty(); }
    // Every achievement: unfinished ones first, then by progress rate from high to low (ties keep
    // the configuration's order).
    std::vector<std::shared_ptr<AchievementInfo>> AchievementInfos() const;

    // The enumeration name of the type ("GetThreeCombos" …), under which it is saved.
    static std::string TypeName(AchievementType type);

private:
    std::shared_ptr<AchievementInfo> Find(const std::string& name) const;

    // By type name, in the configuration's order.
    std::vector<std::pair<std::string, std::shared_ptr<AchievementInfo>>> _achievementInfos;
    std::unordered_set<const AchievementInfo*> _completeInfo;
};

FK_TYPE_NAME(ModAchievement, "ModAchievement")
