/*
 * Maps the feature chosen for the object to its flag in the client configuration and applies that
 * flag as the object's active state.
 */
#include "client/ShowByNetConfig.h"

#include <optional>

#include "client/GameClient/Client.h"
#include "engine/core/SceneObject.h"

namespace {

std::optional<bool> Supported(const GameClient::ClientConfig& config, ExternalLink type) {
    switch (type) {
        case ExternalLink::UserFeedback: return config.SupportFeedback;
        case ExternalLink::UserCenter: return config.SupportUserCenter;
        case ExternalLink::CDKey: return config.SupportCDKey;
        case ExternalLink::SNS: return config.SupportSNS;
        case ExternalLink::Evaluate: return config.SupportEvaluate;
    }
    // A value outside the enumeration yields no answer rather than false, so the caller leaves the
    // object's active state as it was.
    return std::nullopt;
}

}  // namespace

void ShowByNetConfig::OnCreate() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    if (!client) return;
    if (const std::optional<bool> shown = Supported(client->Config, type)) Owner().SetActive(*shown);
}
