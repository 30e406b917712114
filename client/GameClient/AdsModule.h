#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/GameClient/BaseModule.h"
#include "client/GameClient/DorviAds.h"
#include "client/GameClient/NativeDelegate.h"

namespace engine::gui {
class Camera;
class LayoutRect;
}  // namespace engine::gui

namespace GameClient {

// The host's ads: rewarded videos, interstitials, banners, and native and float ads over a screen
// rectangle, each request naming its placement. In TV mode it also owns the house-ad client.
class AdsModule final : public BaseModule {
public:
    // Calls done at once, then asks the host to start its ad networks.
    void Init(std::function<void()> done) override;
    // In TV mode, makes and starts the house-ad client.
    void Ready() override;
    void Destroy() override {}

    // The host's start reply means the video is on screen; its finish reply carries "Status".
    // Every request also counts towards the daily task of watching videos.
    void ShowVideo(const std::string& placement, NativeHandler start, NativeHandler finish);
    void ShowInter(const std::string& placement, NativeHandler start, NativeHandler finish);
    // Every caller asks with the empty placement.
    bool IsVideoReady(const std::string& placement) const;
    void ShowBanner(const std::string& placement);
    void HideBanner();
    // Without a rectangle these log an error and send nothing.
    void ShowNative(const engine::gui::LayoutRect* rect, const engine::gui::Camera* mainCamera, const std::string& placement);
    void HideNative();
    void ShowFloat(const engine::gui::LayoutRect* rect, const engine::gui::Camera* mainCamera, const std::string& placement);
    void HideFloat();

    // The rectangle as "left|top|width|height", fractions of the view with the top measured from
    // the top; without a camera its world coordinates count as screen pixels.
    static std::string GetCornerInfo(const engine::gui::LayoutRect& rect, const engine::gui::Camera* mainCamera);

    // House ads, in TV mode only (elsewhere nothing happens and onReward is never called): the
    // current ad's dialog when its reward is unclaimed, else a fetch behind the wait tip that shows
    // the dialog, or tells the error and calls onReward(false).
    void ShowDorviAd(std::function<void(bool)> onReward);
    // The dialog closed: in TV mode, fetches the next ad.
    void CloseDorviAd();
    // In TV mode, outside the configured hide window.
    bool IsDorviAdReady();
    // The client's current house ad; null until one was fetched.
    std::shared_ptr<GameClient::DorviAdInfo> DorviAdInfo() const;

    // The house-ad client; made only in TV mode.
    std::unique_ptr<GameClient::DorviAds> DorviAds;

private:
    // The house-ad client, made when missing; null outside TV mode.
    GameClient::DorviAds* HouseAds();
};

}  // namespace GameClient
