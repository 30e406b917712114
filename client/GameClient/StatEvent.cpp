#include "client/GameClient/StatEvent.h"

#include "engine/core/StaticReset.h"

namespace GameClient {
namespace {

std::vector<StatEvent::Fired>& FiredList() {
    static std::vector<StatEvent::Fired> fired;
    return fired;
}
const engine::StaticReset resetFired{[] { FiredList().clear(); }};

}  // namespace

const StatEvent StatEvent::金币消耗{"金币消耗"};
const StatEvent StatEvent::金币收入{"金币收入"};
const StatEvent StatEvent::钻石收入{"钻石收入"};
const StatEvent StatEvent::钻石消耗{"钻石消耗"};
const StatEvent StatEvent::任务完成{"任务完成"};
const StatEvent StatEvent::进入关卡{"进入关卡"};
const StatEvent StatEvent::签到{"签到"};
const StatEvent StatEvent::存钱罐收钱{"存钱罐收钱"};
const StatEvent StatEvent::任务出现{"任务出现"};
const StatEvent StatEvent::每日任务刷新{"每日任务刷新"};
const StatEvent StatEvent::广告点使用次数{"广告点使用次数"};
const StatEvent StatEvent::客人不足{"客人不足"};
const StatEvent StatEvent::时间不足{"时间不足"};
const StatEvent StatEvent::额外机会{"额外机会"};
const StatEvent StatEvent::通过关卡{"通过关卡"};
const StatEvent StatEvent::金币翻倍{"金币翻倍"};

void StatEvent::Trigger(std::optional<Params> param) const { FiredList().push_back({id, std::move(param)}); }

const std::vector<StatEvent::Fired>& StatEvent::FiredEvents() { return FiredList(); }

}  // namespace GameClient
