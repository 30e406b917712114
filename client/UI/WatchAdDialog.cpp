#include "client/UI/WatchAdDialog.h"

#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "framework/assets/Config.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/MainBoard.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"

namespace UI {

void WatchAdDialog::Show() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        lobby->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/WatchAdDialog"}, {});
}

void WatchAdDialog::OnCreate() { VUI::BindButton(this, SureBtn, "SureBtn", &WatchAdDialog::OnSureClick); }

void WatchAdDialog::OnSureClick() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    if (!client || !client->Ads.IsVideoReady("")) return CommonTip::Show(LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowVideo("moreDiamond", this, &WatchAdDialog::OnVideoOver);
    GameClient::StatEvent::更多钻石.Trigger(std::nullopt);
}

void WatchAdDialog::OnVideoOver(bool watched) {
    if (!watched) return;
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get(); lobby && MainBoard::MainStaicGroup)
        lobby->BackTo(MainBoard::MainStaicGroup, true);
    GlobalData& player = *GlobalData::Ins();
    player.DiamondNum(player.DiamondNum() + Config::Ins()->moreDiamondNum);
}

}  // namespace UI
