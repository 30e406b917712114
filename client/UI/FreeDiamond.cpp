/*
 * Pays diamonds for a watched video and derives the rest period from a stored time instead of a
 * running timer. A tap starts the video, its outcome reaches OnVideoOver, and the callback given
 * to the animation pays and stores the time. OnUpdate reads that time every frame to set the
 * button's state.
 */
#include "client/UI/FreeDiamond.h"

#include <cmath>

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/SceneObject.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/DiamondNum.h"
#include "progress/GlobalData.h"
#include "progress/UI/TimeUtil.h"
#include "progress/UI/UIStaticDate.h"
#include "ui/MivoGrey.h"

namespace UI {

using ZOdirid::Security::EncryptedPrefs;

void FreeDiamond::OnCreate() {
    if (engine::gui::Button* button = buttonSelf.Get())
        button->Clicked().Add(engine::Delegate<void()>(this, &FreeDiamond::OnFreeDiamondClick));
}

void FreeDiamond::OnUpdate() {
    engine::gui::Button* button = buttonSelf.Get();
    if (!button) return;
    const float elapsed = static_cast<float>(TimeUtil::Timestamp() - EncryptedPrefs::GetLong(kStartTimeKey, 0));
    // After 119 seconds 1 remains and the button is still disabled; at 120 the result is 0 and it
    // is enabled. With no stored time the start counts as 0, so the elapsed time is far beyond the
    // limit.
    MivoGrey::SetBtnDisableGrey(*button, std::trunc(resetTime - elapsed) > 0);
}

void FreeDiamond::OnFreeDiamondClick() {
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    if (!client || !client->Ads.IsVideoReady("")) return CommonTip::Show(LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowVideo("freeDiamond", this, &FreeDiamond::OnVideoOver);
    // Counted at the tap once a video is ready, whether or not it is then watched to the end.
    GameClient::StatEvent::免费钻石.Trigger(std::nullopt);
}

void FreeDiamond::OnVideoOver(bool watched) {
    if (!watched) return;
    const DiamondNum* counter = DiamondNum::Ins().Get();
    const engine::SceneObject* target = counter ? counter->AnimTargetPos.Get() : nullptr;
    // Without a counter to fly to, the animation ends where it starts, at this button, and the
    // reward is still paid.
    const engine::Vec3 end = target ? target->GetTransform().Position() : Owner().GetTransform().Position();
    StartRoutine(UIStaticDate::AddDiamonWithAnim(Owner().GetTransform().Position(), end, true, [] {
        GlobalData& player = *GlobalData::Ins();
        player.DiamondNum(player.DiamondNum() + kReward);
        EncryptedPrefs::SetLong(kStartTimeKey, TimeUtil::Timestamp());
    }));
}

}  // namespace UI
