#include "client/GameClient/AdsModule.h"

namespace GameClient {

void AdsModule::ShowVideo(const std::string& placement, std::function<void()> start, std::function<void(bool)> finish) {
    videoRequests_.push_back({placement, std::move(start), std::move(finish)});
}

}  // namespace GameClient
