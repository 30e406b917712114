#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The ad facade of the host. No ad network is wired in, so the host declines silently: it starts at
// once, a video is ready only when a test says so, and each request is kept, with its handlers,
// until a test answers it (start: the ad is on screen; finish: it has gone).
class AdsModule final : public BaseModule {
public:
    struct VideoRequest {
        std::string placement;
        std::function<void()> start;
        std::function<void(bool)> finish;  // true: watched to the end
    };
    struct InterRequest {
        std::string placement;
        std::function<void()> start;
        std::function<void()> finish;
    };

    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}

    // Every caller asks with the empty placement.
    bool IsVideoReady(const std::string& placement) const;
    void SetVideoReady(bool ready) { videoReady_ = ready; }
    // Each request also counts towards the daily task of watching videos.
    void ShowVideo(const std::string& placement, std::function<void()> start, std::function<void(bool)> finish);
    void ShowInter(const std::string& placement, std::function<void()> start, std::function<void()> finish);

    const std::vector<VideoRequest>& VideoRequests() const { return videoRequests_; }
    const std::vector<InterRequest>& InterRequests() const { return interRequests_; }

private:
    bool videoReady_ = false;
    std::vector<VideoRequest> videoRequests_;
    std::vector<InterRequest> interRequests_;
};

}  // namespace GameClient
