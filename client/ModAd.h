#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeNames.h"

// The client's ad facade, reached through Instance. No ad service is wired in yet: every request
// is kept, in order, for the engine's run, and a video's callback waits for a test to answer it.
class ModAd {
public:
    struct Request {
        std::string kind;  // "inter" or "video"
        std::string placement;
        std::function<void(bool)> isWatchVideoOver;  // videos only
    };

    static ModAd& Instance();

    void ShowInter(const std::string& placement);
    // Requests an interstitial with probability pro.
    void ShowInterWithPro(const std::string& placement, float pro);
    void ShowVideo(const std::string& placement, std::function<void(bool)> isWatchVideoOver);

    const std::vector<Request>& Requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

FK_TYPE_NAME(ModAd, "ModAd")
