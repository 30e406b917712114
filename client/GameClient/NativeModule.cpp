#include "client/GameClient/NativeModule.h"

#include <memory>

#include "client/GameClient/Client.h"

namespace GameClient {

void NativeModule::Init(std::function<void()> done) {
    if (Client* client = Client::Ins().Get()) client->Config.UpdateNativeConfig(std::make_shared<ZOdirid::Data::Json::JObject>());
    done();
}

void NativeModule::OpenNativeView(const std::string& url) {
    if (!url.empty()) openedViews_.push_back(url);
}

}  // namespace GameClient
