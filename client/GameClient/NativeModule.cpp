#include "client/GameClient/NativeModule.h"

namespace GameClient {

void NativeModule::OpenNativeView(const std::string& url) {
    if (!url.empty()) openedViews_.push_back(url);
}

}  // namespace GameClient
