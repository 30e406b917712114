#include "client/ModAd.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"

namespace {
std::unique_ptr<ModAd>& Slot() {
    static std::unique_ptr<ModAd> instance;
    return instance;
}
// Each engine starts without requests.
engine::StaticReset resetAds{[] { Slot().reset(); }};
}  // namespace

ModAd& ModAd::Instance() {
    if (!Slot()) Slot() = std::make_unique<ModAd>();
    return *Slot();
}

void ModAd::ShowInter(const std::string& placement) { requests_.push_back({"inter", placement, {}}); }

void ModAd::ShowInterWithPro(const std::string& placement, float pro) {
    if (!(pro < engine::Random::Shared().Float(0, 1))) ShowInter(placement);
}

void ModAd::ShowVideo(const std::string& placement, std::function<void(bool)> isWatchVideoOver) {
    requests_.push_back({"video", placement, std::move(isWatchVideoOver)});
}
