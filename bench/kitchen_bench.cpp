#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "app/GameScenes.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Screen.h"
#include "engine/io/TempDir.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SceneRenderer.h"
#include "kitchen/FinishAnimCtrl.h"
#include "kitchen/HallFourBoard.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/OrderStateControl.h"
#include "kitchen/OrdersGenerator.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

namespace {

using FsmEventID = ComalStateControl::FsmEventID;

constexpr float kFrame = 1.0f / 60;
// The last level of restaurant 4: every item unlocked.
constexpr int kLevel = 44001;
// Frames measured: ten seconds of play, so the four customers stay seated.
constexpr int kFrames = 600;
// Every half second the stations are made busy again and a served dish flies.
constexpr int kBusyEvery = 30;

// The game booted on scratch saves and restaurant 4's last level entered at item level 3, with four
// customers seated.
class BusyKitchen {
public:
    BusyKitchen() : saves_("kitchen_bench") {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::FakeClock>();
        options.dataDir = saves_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, kFrame);
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::gui::Screen::SetSize(750, 1334);
        fourkitchens::RegisterGameScenes();
        engine_->LoadSceneNow(fourkitchens::kBootScene);
        runner_->Frames(2);
        GlobalData& player = *GlobalData::Ins();
        player.IsFinishGuidance(true);
        player.saveData->Guidance_BlackFood(true);
        player.saveData->Guidance_FinishFood(true);
        player.ChangeCutHallItemLevel(4, std::vector<int>(player.GetCutHallItemLevelArr(4).size(), 3));
        GlobalData::CurrentLevel = kLevel;
        GlobalData::CurrentHall = 4;
        engine::SceneManager::LoadScene(fourkitchens::kRestaurantScene);
        runner_->Frames(2);
        // Customers come one at a time: wait until four sit and show their orders.
        for (int frame = 0; frame < 60 * 60 && SeatedCustomers() < 4; ++frame) runner_->Frames(1);
        MakeBusy();
        runner_->Frames(1);
    }
    ~BusyKitchen() { engine::Log::SetSink({}); }

    static int SeatedCustomers() {
        int seated = 0;
        for (const auto& panel : HallSceneManager::Ins()->OrdersGenerator_->_orderStateControls)
            seated += panel && panel->StateName() == "OrderStateControl.OrderShowState" ? 1 : 0;
        return seated;
    }

    // Every empty griddle cooks, every tray holds a dish with both dosings, both cookers refill, and
    // a served dish flies to the first order.
    static void MakeBusy() {
        HallFourBoard& board = *HallFourBoard::Ins();
        for (ComalStateControl* griddle : board._comalStateControls) griddle->FireEvent(FsmEventID::Transform2Cooking);
        for (auto* trays : {&board._trayStateControls1, &board._trayStateControls2}) {
            for (const auto& tray : *trays) {
                tray->FireEvent(FsmEventID::SwitchToPlate);
                tray->FireEvent(FsmEventID::ChangeToStageOneState);
                tray->FireEvent(FsmEventID::ChangeToStageTwoState);
            }
        }
        board.OnEggCookerClick();
        board.OnCakeComalClick();
        HallSceneManager& manager = *HallSceneManager::Ins();
        const auto& panel = manager.OrdersGenerator_->_orderStateControls.front();
        manager.finishAnimCtrl->DoFinishAnim(0, board.GetTransform().Position(), panel->GetTransform().Position(), nullptr);
    }

    void Frame() { engine_->Step(kFrame); }

    static int Widgets() {
        int widgets = 0;
        for (const engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (engine::SceneObject* root : scene->RootObjects())
                for (const engine::gui::Graphic* graphic : root->GetComponentsInChildren<engine::gui::Graphic>())
                    widgets += graphic->Owner().ActiveInHierarchy() ? 1 : 0;
        return widgets;
    }

private:
    engine::io::TempDir saves_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

// One frame of kitchen logic with every station busy: behaviours, machines, routines, tweens and
// messages, no drawing.
void BM_KitchenFrameLogic(benchmark::State& state) {
    BusyKitchen kitchen;
    std::size_t measured = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kBusyEvery == 0) {
            state.PauseTiming();
            BusyKitchen::MakeBusy();
            state.ResumeTiming();
        }
        const std::size_t before = bench_support::Allocations();
        kitchen.Frame();
        measured += bench_support::Allocations() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(measured) / static_cast<double>(state.iterations());
    state.counters["customers"] = BusyKitchen::SeatedCustomers();
}
BENCHMARK(BM_KitchenFrameLogic)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The same scene drawn in software at 750 x 1334.
void BM_KitchenFrameRender(benchmark::State& state) {
    BusyKitchen kitchen;
    engine::render::FrameBuffer frame(750, 1334);
    engine::render::SceneRenderer::Render(frame);
    for (auto _ : state) {
        frame.Clear({0, 0, 0, 255});
        engine::render::SceneRenderer::Render(frame);
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
    state.counters["widgets"] = BusyKitchen::Widgets();
}
BENCHMARK(BM_KitchenFrameRender)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
