/*
 * Forwards ad requests to the native module of the current client and runs the house ads shown in
 * TV mode. Host requests go through Native() and house-ad requests through HouseAds(); both look
 * the client up on each call and give null without one, which turns the request into a no-op. A
 * house-ad request either opens the dialog directly or fetches an ad first and opens it from the
 * reply.
 */
#include "client/GameClient/AdsModule.h"

#include "client/GameClient/Client.h"
#include "client/UI/DorviAdDialog.h"
#include "data/json/NumberText.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/gui/Camera.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "lobby/UI/CommonTip.h"
#include "lobby/UI/WaitTip.h"
#include "progress/ModDailyTask.h"

namespace GameClient {
namespace {

// The pointer leads into the client's own field, so it is fetched for each call and not kept:
// RestartGame replaces the client.
NativeModule* Native() {
    Client* client = Client::Ins().Get();
    return client ? &client->Native : nullptr;
}

// A corner as fractions of the view, measured from its bottom-left.
engine::Vec2 ViewportPoint(engine::Vec3 world, const engine::gui::Camera* camera) {
    if (camera) {
        const engine::Vec3 viewport = camera->ScreenToViewportPoint(camera->WorldToScreenPoint(world));
        return {viewport.x, viewport.y};
    }
    // Without a camera, x = 200 on a screen 800 wide gives 0.25.
    return {world.x / static_cast<float>(engine::gui::Screen::Width()), world.y / static_cast<float>(engine::gui::Screen::Height())};
}

std::string FloatText(float value) {
    return engine::Culture::Current().FormatFloat(value, ZOdirid::Data::Json::NumberText::kFloatDigits);
}

}  // namespace

void AdsModule::Init(std::function<void()> done) {
    // In the client's start chain, done() runs the next module's Init before it returns. When the
    // later modules answer at once, their start and even Ready come before InitAds.
    done();
    if (NativeModule* native = Native()) native->InitAds();
}

void AdsModule::Ready() {
    if (GameClient::DorviAds* ads = HouseAds()) ads->Start();
}

GameClient::DorviAds* AdsModule::HouseAds() {
    const Client* client = Client::Ins().Get();
    // TV mode is tested before the stored client, so one made earlier is also withheld once the
    // mode is off.
    if (!client || !client->Config.TVMode) return nullptr;
    if (!DorviAds) DorviAds = std::make_unique<GameClient::DorviAds>();
    return DorviAds.get();
}

void AdsModule::ShowDorviAd(std::function<void(bool)> onReward) {
    GameClient::DorviAds* ads = HouseAds();
    if (!ads) return;
    // An ad already held with its reward unclaimed needs no fetch, so neither the wait tip nor
    // GetAd is involved.
    if (ads->AdInfo && !ads->AdInfo->IsRewarded) return UI::DorviAdDialog::Show(std::move(onReward));
    if (UI::WaitTip* wait = UI::WaitTip::Ins().Get()) wait->Show();
    ads->GetAd([onReward = std::move(onReward)](bool success, const std::shared_ptr<GameClient::DorviAdInfo>&,
                                                const std::string& error) {
        // The tip is looked up again and not captured, because the reply may come after the one
        // shown above has gone.
        if (UI::WaitTip* wait = UI::WaitTip::Ins().Get()) wait->Hide();
        if (success) return UI::DorviAdDialog::Show(onReward);
        UI::CommonTip::Show(error);
        // Only a failed fetch is answered here; after a success the dialog receives onReward.
        if (onReward) onReward(false);
    });
}

void AdsModule::CloseDorviAd() {
    if (GameClient::DorviAds* ads = HouseAds()) ads->GetAd(nullptr);
}

bool AdsModule::IsDorviAdReady() {
    GameClient::DorviAds* ads = HouseAds();
    return ads && ads->IsShow();
}

// Unlike HouseAds(), this neither makes the client nor tests TV mode, so it can stay const.
std::shared_ptr<GameClient::DorviAdInfo> AdsModule::DorviAdInfo() const { return DorviAds ? DorviAds->AdInfo : nullptr; }

void AdsModule::ShowVideo(const std::string& placement, NativeHandler start, NativeHandler finish) {
    if (NativeModule* native = Native()) native->ShowVideoAds(placement, std::move(start), std::move(finish));
    // Progress is added at the request, whatever the finish reply says later, and even when there
    // is no native module.
    if (ModDailyTask* tasks = ModDailyTask::Ins().Get()) tasks->AddProgress(DailyTaskType::GainALot, 1);
}

void AdsModule::ShowInter(const std::string& placement, NativeHandler start, NativeHandler finish) {
    if (NativeModule* native = Native()) native->ShowInterAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(const std::string& placement) const {
    NativeModule* native = Native();
    return native && native->IsVideoAdsReady(placement);
}

void AdsModule::ShowBanner(const std::string& placement) {
    if (NativeModule* native = Native()) native->ShowBannerAds(placement);
}

void AdsModule::HideBanner() {
    if (NativeModule* native = Native()) native->HideBannerAds();
}

void AdsModule::ShowNative(const engine::gui::LayoutRect* rect, const engine::gui::Camera* mainCamera, const std::string& placement) {
    if (!rect) return engine::Log::Error("[AdModule]:ShowNative Rect is NULL");
    if (NativeModule* native = Native()) native->ShowNativeAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideNative() {
    if (NativeModule* native = Native()) native->HideNativeAds();
}

void AdsModule::ShowFloat(const engine::gui::LayoutRect* rect, const engine::gui::Camera* mainCamera, const std::string& placement) {
    if (!rect) return engine::Log::Error("[AdModule]:ShowFloat Rect is NULL");
    if (NativeModule* native = Native()) native->ShowFloatAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideFloat() {
    if (NativeModule* native = Native()) native->HideFloatAds();
}

// Viewport y grows upwards while the host's top grows downwards, hence 1 - y. On an 800 by 400
// screen without a camera, corners (200, 300) and (600, 200) become (0.25, 0.75) and (0.75, 0.5):
// left 0.25, top 0.25, width 0.5, height 0.25.
std::string AdsModule::GetCornerInfo(const engine::gui::LayoutRect& rect, const engine::gui::Camera* mainCamera) {
    const auto corners = rect.WorldCorners();
    const engine::Vec2 topLeft = ViewportPoint(corners[1], mainCamera);
    const engine::Vec2 bottomRight = ViewportPoint(corners[3], mainCamera);
    return FloatText(topLeft.x) + "|" + FloatText(1 - topLeft.y) + "|" + FloatText(bottomRight.x - topLeft.x) + "|" +
           FloatText(topLeft.y - bottomRight.y);
}

}  // namespace GameClient
