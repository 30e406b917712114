/*
 * A tap asks the native host to connect, and a successful reply is stored in an encrypted
 * preference that sets the button's look the next time it is created.
 */
#include "client/SNSButton.h"

#include "client/GameClient/Client.h"
#include "data/json/JObject.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/SceneObject.h"
#include "lobby/UI/CommonTip.h"
#include "ui/MivoGrey.h"

using ZOdirid::Security::EncryptedPrefs;

void SNSButton::OnCreate() {
    snsButton = Owner().GetComponent<engine::gui::Button>();
    engine::gui::Button* button = snsButton.Get();
    if (!button) return;
    button->Clicked().Add(engine::Delegate<void()>(this, &SNSButton::OnBtnClick));
    // The flag is the inverse of the stored state: true until a success is recorded, then false,
    // the value the reply handler also passes.
    MivoGrey::SetBtnDisableGreySNS(*button, !EncryptedPrefs::GetBool(SnsState, false));
}

void SNSButton::OnBtnClick() {
    GameClient::Client* client = GameClient::Client::Ins().Get();
    if (!client) return;
    const engine::Handle<SNSButton> self(this);
    client->Native.ConnectSNS(snsName, [self](const ZOdirid::Data::Json::JObjectPtr& reply) {
        if (!reply || !(*reply)["Status"]->OptBool(false)) return UI::CommonTip::Show("Connect Failed");
        // Stored before the handle is checked, so a success counts even if the button was
        // destroyed while the request ran.
        EncryptedPrefs::SetBool(SnsState, true);
        if (SNSButton* alive = self.Get())
            if (engine::gui::Button* button = alive->snsButton.Get()) MivoGrey::SetBtnDisableGreySNS(*button, false);
    });
}

void SNSButton::OnDestroyed() {
    if (engine::gui::Button* button = snsButton.Get()) button->Clicked().Clear();
}
