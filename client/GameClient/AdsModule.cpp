#include "client/GameClient/AdsModule.h"

#include "client/GameClient/Client.h"
#include "data/json/NumberText.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/gui/Camera.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "progress/ModDailyTask.h"

namespace GameClient {
namespace {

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
    return {world.x / static_cast<float>(engine::gui::Screen::Width()), world.y / static_cast<float>(engine::gui::Screen::Height())};
}

std::string FloatText(float value) {
    return engine::Culture::Current().FormatFloat(value, ZOdirid::Data::Json::NumberText::kFloatDigits);
}

}  // namespace

void AdsModule::Init(std::function<void()> done) {
    done();
    if (NativeModule* native = Native()) native->InitAds();
}

void AdsModule::Ready() {
    const Client* client = Client::Ins().Get();
    if (!client || !client->Config.TVMode) return;
    DorviAds = std::make_unique<GameClient::DorviAds>();
    DorviAds->Start();
}

void AdsModule::ShowVideo(const std::string& placement, NativeHandler start, NativeHandler finish) {
    if (NativeModule* native = Native()) native->ShowVideoAds(placement, std::move(start), std::move(finish));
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

std::string AdsModule::GetCornerInfo(const engine::gui::LayoutRect& rect, const engine::gui::Camera* mainCamera) {
    const auto corners = rect.WorldCorners();
    const engine::Vec2 topLeft = ViewportPoint(corners[1], mainCamera);
    const engine::Vec2 bottomRight = ViewportPoint(corners[3], mainCamera);
    return FloatText(topLeft.x) + "|" + FloatText(1 - topLeft.y) + "|" + FloatText(bottomRight.x - topLeft.x) + "|" +
           FloatText(topLeft.y - bottomRight.y);
}

}  // namespace GameClient
