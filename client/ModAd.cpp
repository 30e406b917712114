/*
 * Passes ad requests to the client's ad module and holds the game still during interstitials and
 * videos. Each of those requests carries two callbacks: the first freezes the game and sets a
 * showing flag, the second undoes both. Busy reads the flags to turn away further requests. The
 * callbacks hold a handle, as the facade may be gone when they run.
 */
#include "client/ModAd.h"

#include <utility>

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "data/json/JObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "lobby/UI/AudioManager.h"

using ZOdirid::Data::Json::JObjectPtr;

void ModAd::OnCreate() {
    engine::StaticReset::Register(&ResetInstance);
    instance_ = this;
}

// showing picks which flag to set. Time scale and mute change even without the facade, so an ad
// that outlives it still releases the game.
void ModAd::Freeze(const engine::Handle<ModAd>& self, bool ModAd::*showing, bool frozen) {
    engine::Time::SetTimeScale(frozen ? 0.0f : 1.0f);
    if (ModAd* ads = self.Get()) ads->*showing = frozen;
    if (UI::AudioManager* audio = UI::AudioManager::Ins().Get())
        if (UI::AudioPlayer* music = audio->MusicPlayer.Get())
            if (engine::gui::AudioSource* source = music->Source()) source->SetMute(frozen);
}

void ModAd::ShowInter(const std::string& placement) {
    GameClient::Client* client = GameClient::Client::Ins().Get();
    if (Busy() || !client) return;
    const engine::Handle<ModAd> self(this);
    client->Ads.ShowInter(
        placement, [self](const JObjectPtr&) { Freeze(self, &ModAd::isShowInter, true); },
        [self](const JObjectPtr&) {
            Freeze(self, &ModAd::isShowInter, false);
            engine::Log::Info("ShowInter........");
        });
}

void ModAd::ShowInterWithPro(const std::string& placement, float pro) {
    // With pro 0.25 about one call in four goes on; with 1 or more each does.
    if (pro < engine::Random::Shared().Float(0, 1)) return;
    ShowInter(placement);
}

void ModAd::ShowVideo(const std::string& placement, std::function<void(bool)> isWatchVideoOver) {
    GameClient::Client* client = GameClient::Client::Ins().Get();
    if (Busy() || !client) return;
    const engine::Handle<ModAd> self(this);
    client->Ads.ShowVideo(
        placement, [self](const JObjectPtr&) { Freeze(self, &ModAd::isShowVideo, true); },
        [self, isWatchVideoOver = std::move(isWatchVideoOver)](const JObjectPtr& reply) {
            Freeze(self, &ModAd::isShowVideo, false);
            // Called after the game runs again; a null reply counts as not watched.
            if (isWatchVideoOver) isWatchVideoOver(reply && (*reply)["Status"]->OptBool(false));
        });
    // Counts requests handed to the ad module, whether or not the video is then watched.
    GameClient::StatEvent::广告点使用次数.Trigger(std::nullopt);
}

void ModAd::ShowBanner() {
    if (GameClient::Client* client = GameClient::Client::Ins().Get()) client->Ads.ShowBanner("");
}
