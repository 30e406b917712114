#include "kitchen/FinishAnimCtrl.h"

#include <utility>

#include "framework/KTool/Timer.h"

namespace {

constexpr float kBinFlightSeconds = 0.25f;

}  // namespace

void FinishAnimCtrl::DoCopyAnim(engine::SceneObject&, int, std::function<void()> OnFinish) {
    KTool::Timer::WaitToDo(this, kBinFlightSeconds, std::move(OnFinish));
}
