#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "data/json/JObject.h"
#include "framework/IMod.h"
#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"
#include "progress/DailyTaskData.h"
#include "progress/DailyTaskInfo.h"
#include "progress/DailyTaskType.h"
#include "progress/TableDict.h"
#include "progress/TodayTaskInfo.h"

// The day's four daily tasks: drawn at the first start of a day, counted by play events, claimed
// once each. The set is saved under "TodayTask", the counters under "TodayTaskInfo", and the time
// of the draw under "FlushTask".
class ModDailyTask : public Singleton<ModDailyTask>, public UI::IMod {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    void Load() override;
    void Save() override;

    // Counts a play event; a type that is not among the day's tasks is ignored.
    void AddProgress(DailyTaskType type, int value);
    // Swaps the day's task of that type for another type at a new difficulty, saves, and reopens
    // the achievements dialog.
    void RefreshTask(DailyTaskType type);
    void RemoveCompleteInfo(const DailyTaskInfo& info) { _completeInfo.erase(&info); }
    // Some task is claimable.
    bool ShowRedPoint() const { return !_completeInfo.empty(); }
    // The day's tasks by progress rate from high to low (ties keep their order).
    std::vector<std::shared_ptr<DailyTaskInfo>> DailyTaskInfos() const;

    // The day's set, in the order drawn.
    std::vector<TodayTaskInfo> TodayTask;

    // The enumeration name of the type ("PassImmediately" …), under which it is saved.
    static std::string TypeName(DailyTaskType type);

private:
    void ReadTodaysSet();
    void DrawNewSet();
    void BuildInfos(bool newDay);
    void Replace(DailyTaskType type, const UI::DailyTaskData& data, int level);
    std::shared_ptr<DailyTaskInfo> NewInfo(const std::string& name, const UI::DailyTaskData& data) const;
    bool InTodaysSet(DailyTaskType type) const;
    std::shared_ptr<DailyTaskInfo> Find(const std::string& name) const;

    // By type name.
    std::vector<std::pair<std::string, std::shared_ptr<DailyTaskInfo>>> _dailyTaskInfos;
    std::unordered_set<const DailyTaskInfo*> _completeInfo;
    const TableDict<UI::DailyTaskData>* dailyTaskDataJArr = nullptr;
    ZOdirid::Data::Json::JObjectPtr dailyTaskInfoJson;
    ZOdirid::Data::Json::JObjectPtr todayTaaskjson;
};

FK_TYPE_NAME(ModDailyTask, "ModDailyTask")
