#pragma once

#include <string>

#include "data/json/JObject.h"
#include "data/json/JToken.h"
#include "progress/DailyTaskData.h"
#include "progress/DailyTaskType.h"

// One task of the day: its counter and whether it was claimed, over its configuration.
class DailyTaskInfo {
public:
    // Reads "Progress" and "Level" from the saved object (0 when missing).
    explicit DailyTaskInfo(const ZOdirid::Data::Json::JTokenPtr& token);

    int Level = 0;  // the difficulty 0 … 2; the difficulty + GetLevel once claimed
    int Progress = 0;
    const int GetLevel = 100;
    UI::DailyTaskData Data;

    void AddData(const UI::DailyTaskData& data) { Data = data; }
    void AddProgress(int value) { Progress += value; }
    // {"Progress": …, "Level": …}
    ZOdirid::Data::Json::JObjectPtr ToJson() const;
    // Claims the task.
    void Finish();

    DailyTaskType Type() const { return Data.Type; }
    const std::string& DetailTitle() const { return Data.Content[0]; }
    int Reward() const { return Data.reward; }
    int Targt() const { return Data.Target[Difficulty()]; }
    bool IsComplete() const { return Progress >= Targt(); }
    bool HasGet() const { return Level >= GetLevel; }
    // Progress over target; 0 for a target of 0 (a data fault, logged at load).
    float ProgressRate() const;

private:
    int Difficulty() const { return Level < GetLevel ? Level : Level - GetLevel; }
};
