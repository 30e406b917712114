#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GameClient {

// One of the game's analytics events, named by the text it is sent under. Firing one hands it to
// the client's analytics module at once.
class StatEvent {
public:
    // Parameter name and value, in the order given.
    using Params = std::vector<std::pair<std::string, std::any>>;

    explicit StatEvent(std::string eventId) : id(std::move(eventId)) {}

    const std::string id;

    // Fires the event with its parameters (none when param is empty). Without a client (before the
    // start, or in a restart's frame) the event is dropped with a warning.
    void Trigger(std::optional<Params> param) const;

    static const StatEvent 签到;
    static const StatEvent 进入关卡;
    static const StatEvent 通过关卡;
    static const StatEvent 金币消耗;
    static const StatEvent 金币收入;
    static const StatEvent 钻石收入;
    static const StatEvent 钻石消耗;
    static const StatEvent 任务出现;
    static const StatEvent 任务完成;
    static const StatEvent 广告点使用次数;
    static const StatEvent 回复体力;
    static const StatEvent 免费钻石;
    static const StatEvent 更多钻石;
    static const StatEvent 金币翻倍;
    static const StatEvent 客人不足;
    static const StatEvent 额外机会;
    static const StatEvent 时间不足;
    static const StatEvent 每日任务刷新;
    static const StatEvent 存钱罐收钱;
};

}  // namespace GameClient
