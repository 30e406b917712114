#pragma once

#include <string>
#include <vector>

namespace GameClient {

// The bridge to the Android host. This machine has no host: a web view opens nothing, and every
// address asked for is kept, in order, for the run.
class NativeModule {
public:
    // An empty address opens nothing and is not kept.
    void OpenNativeView(const std::string& url);
    const std::vector<std::string>& OpenedViews() const { return openedViews_; }

private:
    std::vector<std::string> openedViews_;
};

}  // namespace GameClient
