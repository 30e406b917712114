#pragma once

#include <memory>

#include "data/json/JObject.h"
#include "progress/DailyTaskType.h"

// One task of the day's set: its type and difficulty.
struct TodayTaskInfo {
    DailyTaskType Type{};
    int Level = 0;  // difficulty 0 … 2

    // {"Type": …, "Level": …}
    ZOdirid::Data::Json::JObjectPtr ToJson() const {
        auto json = std::make_shared<ZOdirid::Data::Json::JObject>();
        json->Add("Type", ZOdirid::Data::Json::JToken::Create(static_cast<int>(Type)));
        json->Add("Level", ZOdirid::Data::Json::JToken::Create(Level));
        return json;
    }
};
