#include "client/VUtil/SNSButtonSet.h"

#include "client/GameClient/Client.h"
#include "engine/core/SceneObject.h"

namespace VUtil {

void SNSButtonSet::OnStart() { StartRoutine(Check()); }

engine::Routine SNSButtonSet::Check() {
    for (;;) {
        const GameClient::Client* client = GameClient::Client::Ins().Get();
        isShow = client && client->Config.SupportSNS;
        if (engine::SceneObject* button = faceBookBtn.Get()) button->SetActive(isShow);
        co_await engine::WaitSeconds(1);
    }
}

}  // namespace VUtil
