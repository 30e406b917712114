/*
 * Keeps one daily task's counter, with its difficulty and claimed mark packed together in Level.
 */
#include "progress/DailyTaskInfo.h"

#include <memory>

#include "progress/ModDailyTask.h"

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;

DailyTaskInfo::DailyTaskInfo(const ZOdirid::Data::Json::JTokenPtr& token)
    : Level((*token)["Level"]->OptInt(0)), Progress((*token)["Progress"]->OptInt(0)) {}

ZOdirid::Data::Json::JObjectPtr DailyTaskInfo::ToJson() const {
    auto json = std::make_shared<JObject>();
    json->Add("Progress", JToken::Create(Progress));
    json->Add("Level", JToken::Create(Level));
    return json;
}

void DailyTaskInfo::Finish() {
    // Difficulty 1 becomes 101, and Difficulty() takes the 100 off again, so Targt() is unchanged.
    // Call this once per task: a second call gives 201, which no longer maps to a difficulty.
    Level += GetLevel;
    if (IsComplete())
        if (engine::Handle<ModDailyTask> mod = ModDailyTask::Ins()) mod->RemoveCompleteInfo(*this);
}

float DailyTaskInfo::ProgressRate() const {
    const int target = Targt();
    return target == 0 ? 0.0f : static_cast<float>(Progress) / static_cast<float>(target);
}
