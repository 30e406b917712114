#pragma once

#include <functional>
#include <string>
#include <vector>

namespace GameClient {

// The ad facade of the host. No ad network is wired in: a video is ready only when a test says so,
// and each request is kept, with its callbacks, until a test answers it.
class AdsModule {
public:
    struct VideoRequest {
        std::string placement;
        std::function<void()> start;
        std::function<void(bool)> finish;  // true: watched to the end
    };

    bool IsVideoReady() const { return videoReady_; }
    void SetVideoReady(bool ready) { videoReady_ = ready; }
    void ShowVideo(const std::string& placement, std::function<void()> start, std::function<void(bool)> finish);
    const std::vector<VideoRequest>& VideoRequests() const { return videoRequests_; }

private:
    bool videoReady_ = false;
    std::vector<VideoRequest> videoRequests_;
};

}  // namespace GameClient
