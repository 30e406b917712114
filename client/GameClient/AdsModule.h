#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The ad facade of the host. No ad network is wired in: it starts at once, a video is ready only
// when a test says so, and each request is kept, with its callbacks, until a test answers it.
class AdsModule final : public BaseModule {
public:
    struct VideoRequest {
        std::string placement;
        std::function<void()> start;
        std::function<void(bool)> finish;  // true: watched to the end
    };

    void Init(std::function<void()> done) override { done(); }
    void Ready() override {}
    void Destroy() override {}

    bool IsVideoReady() const { return videoReady_; }
    void SetVideoReady(bool ready) { videoReady_ = ready; }
    void ShowVideo(const std::string& placement, std::function<void()> start, std::function<void(bool)> finish);
    const std::vector<VideoRequest>& VideoRequests() const { return videoRequests_; }

private:
    bool videoReady_ = false;
    std::vector<VideoRequest> videoRequests_;
};

}  // namespace GameClient
