#pragma once

#include <string>
#include <vector>

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The bridge to the Android host. This machine has no host yet: its start hands the configuration
// an empty initial layer, as the host's reply will; the host's data reads empty; a web view opens
// nothing, and every address asked for is kept, in order, for the run.
class NativeModule final : public BaseModule {
public:
    void Init(std::function<void()> done) override;
    void Ready() override {}
    void Destroy() override {}

    static std::string GetPkgType() { return {}; }
    static std::string GetDeviceID() { return {}; }

    // An empty address opens nothing and is not kept.
    void OpenNativeView(const std::string& url);
    const std::vector<std::string>& OpenedViews() const { return openedViews_; }

private:
    std::vector<std::string> openedViews_;
};

}  // namespace GameClient
