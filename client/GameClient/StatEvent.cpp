/*
 * Defines the shared event constants and the one path by which an event leaves the game. Trigger
 * looks up the client at the moment of firing and passes its analytics the id and the parameters.
 * Nothing is queued or repeated, so an event fired with no client is lost.
 */
#include "client/GameClient/StatEvent.h"

#include "client/GameClient/Client.h"
#include "engine/core/Log.h"

namespace GameClient {

const StatEvent StatEvent::签到{"签到"};
const StatEvent StatEvent::进入关卡{"进入关卡"};
const StatEvent StatEvent::通过关卡{"通过关卡"};
const StatEvent StatEvent::金币消耗{"金币消耗"};
const StatEvent StatEvent::金币收入{"金币收入"};
const StatEvent StatEvent::钻石收入{"钻石收入"};
const StatEvent StatEvent::钻石消耗{"钻石消耗"};
const StatEvent StatEvent::任务出现{"任务出现"};
const StatEvent StatEvent::任务完成{"任务完成"};
const StatEvent StatEvent::广告点使用次数{"广告点使用次数"};
const StatEvent StatEvent::回复体力{"回复体力"};
const StatEvent StatEvent::免费钻石{"免费钻石"};
const StatEvent StatEvent::更多钻石{"更多钻石"};
const StatEvent StatEvent::金币翻倍{"金币翻倍"};
const StatEvent StatEvent::客人不足{"客人不足"};
const StatEvent StatEvent::额外机会{"额外机会"};
const StatEvent StatEvent::时间不足{"时间不足"};
const StatEvent StatEvent::每日任务刷新{"每日任务刷新"};
const StatEvent StatEvent::存钱罐收钱{"存钱罐收钱"};

void StatEvent::Trigger(std::optional<Params> param) const {
    Client* client = Client::Ins().Get();
    if (!client) {
        engine::Log::Warning("[StatEvent] No client to report \"" + id + "\" to: the event is dropped");
        return;
    }
    // The middle argument stays empty for every event; only the id and the parameters vary.
    client->Analytcs.Event(id, std::nullopt, param);
}

}  // namespace GameClient
