#include "client/GameClient/AdsModule.h"

#include "progress/ModDailyTask.h"

namespace GameClient {

bool AdsModule::IsVideoReady(const std::string& placement) const {
    (void)placement;
    return videoReady_;
}

void AdsModule::ShowVideo(const std::string& placement, std::function<void()> start, std::function<void(bool)> finish) {
    videoRequests_.push_back({placement, std::move(start), std::move(finish)});
    if (ModDailyTask* tasks = ModDailyTask::Ins().Get()) tasks->AddProgress(DailyTaskType::GainALot, 1);
}

void AdsModule::ShowInter(const std::string& placement, std::function<void()> start, std::function<void()> finish) {
    interRequests_.push_back({placement, std::move(start), std::move(finish)});
}

}  // namespace GameClient
