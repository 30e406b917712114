/*
 * Runs the daily tasks: four types a day, each with a random difficulty. Load either draws a new
 * set or reads the stored one into TodayTask, and BuildInfos then makes one progress object per
 * task from its saved state and configuration row. AddProgress moves finished, unclaimed tasks
 * into _completeInfo, and RefreshTask swaps one task for a type not in the set. Load has to come
 * first, since the other steps use the table pointer it sets. _completeInfo holds plain pointers
 * into _dailyTaskInfos, so the two must change together.
 */
#include "progress/ModDailyTask.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "client/GameClient/StatEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/DecimalText.h"
#include "framework/UI/Utils.h"
#include "data/security/EncryptedPrefs.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/RedPointController.h"
#include "lobby/UI/AchievementDialog.h"
#include "progress/DataController.h"
#include "progress/UI/TimeUtil.h"

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;
using ZOdirid::Security::EncryptedPrefs;

namespace {

// Ordered by enumeration value, starting at 1. The names double as JSON keys, so changing one
// orphans its saved state.
constexpr std::array<const char*, 7> kTypeNames{"PassImmediately", "SpendLittleMoney", "PraiseConstantly", "FullPocket",
                                                "AsDivineHelp",    "HeartyDishes",     "GainALot"};
constexpr int kTypeCount = 7;
constexpr int kTasksPerDay = 4;
constexpr int kDifficulties = 3;

JObjectPtr ObjectOrEmpty(const ZOdirid::Data::Json::JTokenPtr& token) {
    JObjectPtr object = token ? token->GetObject() : nullptr;
    return object ? object : std::make_shared<JObject>();
}

// A target of 0 would make the progress rate NaN; the rate then counts as 0.
void LogZeroTargets(const std::string& name, const UI::DailyTaskData& data) {
    for (std::size_t level = 0; level < data.Target.size(); ++level)
        if (data.Target[level] == 0)
            engine::Log::Error("The daily task " + name + " has a target of 0 at difficulty " + DecimalText(level));
}

// {"Progress": 0, "Level": level}: a task just drawn.
JObjectPtr FreshState(int level) {
    auto state = std::make_shared<JObject>();
    state->Add("Progress", ZOdirid::Data::Json::JToken::Create(0));
    state->Add("Level", ZOdirid::Data::Json::JToken::Create(level));
    return state;
}

}  // namespace

std::string ModDailyTask::TypeName(DailyTaskType type) {
    const auto index = static_cast<std::size_t>(type) - 1;
    return index < kTypeNames.size() ? kTypeNames[index] : DecimalText(static_cast<int>(type));
}

void ModDailyTask::Load() {
    // This is a pointer to the controller's own table, not a copy, so that table has to outlive
    // its use here.
    dailyTaskDataJArr = &DataController::Ins()->DailyTaskDict();
    const std::int64_t flushed = EncryptedPrefs::GetLong("FlushTask", 0);
    // The set is kept only while the last draw is later than today's stamp: with a draw at 500, a
    // stamp of 400 keeps it and 600 replaces it. A missing value reads as 0, so a first start
    // draws.
    const bool newDay = !(UI::TimeUtil::TodayStamp() < flushed);
    TodayTask.clear();
    if (newDay) DrawNewSet();
    else ReadTodaysSet();
    BuildInfos(newDay);
}

void ModDailyTask::ReadTodaysSet() {
    dailyTaskInfoJson = ObjectOrEmpty(UI::Utils::GetJson("TodayTaskInfo"));
    todayTaaskjson = ObjectOrEmpty(UI::Utils::GetJson("TodayTask"));
    for (const auto& member : todayTaaskjson->Members()) {
        const auto type = (*member.token)["Type"]->OptEnum(DailyTaskType::FullPocket);
        const int level = (*member.token)["Level"]->OptInt(0);
        // A type that is already listed is skipped, so the set holds each type at most once and
        // the first entry wins.
        if (!InTodaysSet(type)) TodayTask.push_back({type, level});
    }
}

void ModDailyTask::DrawNewSet() {
    dailyTaskInfoJson = std::make_shared<JObject>();
    todayTaaskjson = std::make_shared<JObject>();
    // Recording the time of the draw makes a later Load on the same day read the stored set
    // instead of drawing again.
    EncryptedPrefs::SetLong("FlushTask", UI::TimeUtil::Timestamp());
    engine::Random& random = engine::Random::Shared();
    const int r = random.Int(1, kTypeCount + 1);
    for (int i = 0; i < kTasksPerDay; ++i) {
        const int level = random.Int(0, kDifficulties);
        // Takes four neighbouring types, wrapping after 7: r = 5 gives 6, 7, 1, 2. They cannot
        // repeat because four is less than the seven types.
        TodayTask.push_back({static_cast<DailyTaskType>((r + i) % kTypeCount + 1), level});
    }
}

void ModDailyTask::BuildInfos(bool newDay) {
    _dailyTaskInfos.clear();
    _completeInfo.clear();
    // Walking the table rather than TodayTask puts the entries in the table's order. A drawn type
    // without a row gets no entry.
    for (const auto& [key, data] : *dailyTaskDataJArr) {
        const auto today = std::find_if(TodayTask.begin(), TodayTask.end(),
                                        [&](const TodayTaskInfo& task) { return task.Type == data.Type; });
        if (today == TodayTask.end()) continue;
        const std::string name = TypeName(data.Type);
        // The fresh state must be in the JSON before NewInfo looks it up by name; on the same day
        // the stored progress is used instead.
        if (newDay) dailyTaskInfoJson->Add(name, FreshState(today->Level));
        LogZeroTargets(name, data);
        _dailyTaskInfos.emplace_back(name, NewInfo(name, data));
    }
    // Tasks finished earlier but not yet claimed become claimable again after a restart.
    for (const auto& [name, info] : _dailyTaskInfos)
        if (info->IsComplete() && !info->HasGet()) _completeInfo.insert(info.get());
}

std::shared_ptr<DailyTaskInfo> ModDailyTask::NewInfo(const std::string& name, const UI::DailyTaskData& data) const {
    auto info = std::make_shared<DailyTaskInfo>(ObjectOrEmpty((*dailyTaskInfoJson)[name]));
    info->AddData(data);
    return info;
}

// Writes two documents that ReadTodaysSet needs together: the progress of each task, and the set
// itself with types and difficulties.
void ModDailyTask::Save() {
    auto infos = std::make_shared<JObject>();
    for (const auto& [name, info] : _dailyTaskInfos) infos->Add(name, info->ToJson());
    UI::Utils::SaveJson("TodayTaskInfo", infos);
    auto today = std::make_shared<JObject>();
    for (const TodayTaskInfo& task : TodayTask) today->Add(TypeName(task.Type), task.ToJson());
    UI::Utils::SaveJson("TodayTask", today);
}

void ModDailyTask::AddProgress(DailyTaskType type, int value) {
    const std::shared_ptr<DailyTaskInfo> info = Find(TypeName(type));
    if (!info) return;
    info->AddProgress(value);
    // The insertion is tested last, so a claimed task never enters the set. It fails for a task
    // already there, which keeps the red dot and the event to once per completion.
    if (!info->IsComplete() || info->HasGet() || !_completeInfo.insert(info.get()).second) return;
    // During a level there is no red-dot controller: the task is claimable without the event.
    if (engine::Handle<RedPointController> redPoints = RedPointController::Ins()) {
        redPoints->SetAchievementPoint(true);
        GameClient::StatEvent::任务完成.Trigger(GameClient::StatEvent::Params{{"任务类型", type}});
    }
}

void ModDailyTask::RefreshTask(DailyTaskType type) {
    std::vector<const UI::DailyTaskData*> candidates;
    // The task being swapped is still in the set at this point, so it cannot be drawn as its own
    // replacement.
    for (const auto& [key, data] : *dailyTaskDataJArr)
        if (!InTodaysSet(data.Type)) candidates.push_back(&data);
    if (candidates.empty()) {
        engine::Log::Warning("No other daily task is left to swap for " + TypeName(type) + ": the task is kept");
        return;
    }
    engine::Random& random = engine::Random::Shared();
    // The upper bound is exclusive, so the index stays within the list; the check above rules out
    // an empty one.
    const UI::DailyTaskData& chosen = *candidates[random.Int(0, static_cast<int>(candidates.size()))];
    const int level = random.Int(0, kDifficulties);
    Replace(type, chosen, level);
    // The swap is stored before any screen changes. Without a lobby the Back step is skipped, but
    // the dialog is still shown.
    Save();
    if (engine::Handle<LobbyUIMod> lobby = LobbyUIMod::Ins()) lobby->Back(true);
    UI::AchievementDialog::Show();
}

// The swapped task takes the old one's place in the set and in the states.
void ModDailyTask::Replace(DailyTaskType type, const UI::DailyTaskData& data, int level) {
    for (TodayTaskInfo& task : TodayTask)
        if (task.Type == type) task = {data.Type, level};
    const std::string oldName = TypeName(type);
    const std::string name = TypeName(data.Type);
    auto info = std::make_shared<DailyTaskInfo>(FreshState(level));
    info->AddData(data);
    for (auto& entry : _dailyTaskInfos)
        if (entry.first == oldName) {
            // The old pointer must leave the set before the entry is overwritten, because the
            // assignment can destroy the object it points to. The new task starts at progress 0
            // and is not added.
            _completeInfo.erase(entry.second.get());
            entry = {name, info};
        }
}

std::vector<std::shared_ptr<DailyTaskInfo>> ModDailyTask::DailyTaskInfos() const {
    std::vector<std::shared_ptr<DailyTaskInfo>> list;
    for (const auto& entry : _dailyTaskInfos) list.push_back(entry.second);
    // Equal rates keep their stored order, where a swapped task holds its predecessor's place.
    // Claimed tasks are not moved to the end.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->ProgressRate() > b->ProgressRate(); });
    return list;
}

bool ModDailyTask::InTodaysSet(DailyTaskType type) const {
    return std::any_of(TodayTask.begin(), TodayTask.end(), [&](const TodayTaskInfo& task) { return task.Type == type; });
}

// Null means the type is not among today's tasks, which is how AddProgress ignores events for the
// others.
std::shared_ptr<DailyTaskInfo> ModDailyTask::Find(const std::string& name) const {
    for (const auto& [key, info] : _dailyTaskInfos)
        if (key == name) return info;
    return nullptr;
}
