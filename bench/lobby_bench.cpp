/*
 * Measures the booted game in three ways: a logic step alone, a render alone, and the whole way
 * from a new engine to the first lobby picture. The first two share Lobby, whose constructor boots
 * the game before the timed loop starts. The third boots inside its loop, so each iteration also
 * pays for the set-up and teardown of engine and data folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Screen.h"
#include "engine/io/TempDir.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SceneRenderer.h"
#include "lobby/UI/MainBoard.h"
#include "progress/GlobalData.h"

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr float kFrame = 1.0f / 60;

// The booted game on a fresh data folder, in the lobby with the tutorial finished.
class Lobby {
public:
    // Scenes are registered before one is loaded, and the tutorial flag is set before the lobby is
    // requested, so the lobby comes up with it in place. The 120 steps of 1/60 s then let two
    // seconds of game time pass.
    Lobby() : engine_(Options(data_)) {
        engine::gui::Screen::SetSize(kWidth, kHeight);
        fourkitchens::RegisterGameScenes();
        engine_.LoadSceneNow(fourkitchens::kBootScene);
        engine_.Step(kFrame);
        GlobalData::Ins()->IsFinishGuidance(true);
        engine::SceneManager::LoadScene(fourkitchens::kLobbyScene);
        for (int i = 0; i < 120; ++i) engine_.Step(kFrame);
    }
    engine::Engine& Engine() { return engine_; }

private:
    static engine::EngineOptions Options(const engine::io::TempDir& data) {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::FakeClock>();
        options.dataDir = data.Path();
        return options;
    }

    // Declared before the engine, whose options take this folder's path; destruction runs in
    // reverse, so the engine is gone before the folder.
    engine::io::TempDir data_;
    engine::Engine engine_;
};

// A lobby frame's logic: the board, the diamond counter counting (a new count every second), the
// walker and the breathing points.
void BM_LobbyFrameLogic(benchmark::State& state) {
    Lobby lobby;
    GlobalData& player = *GlobalData::Ins();
    int frame = 0;
    for (auto _ : state) {
        // Raises the count on frames 0, 60, 120 and so on, once per 60 steps of 1/60 s.
        if (frame++ % 60 == 0) player.DiamondNum(player.DiamondNum() + 100);
        lobby.Engine().Step(kFrame);
    }
}
BENCHMARK(BM_LobbyFrameLogic)->Unit(benchmark::kMillisecond);

// Rendering the lobby at the reference resolution while the map scrolls a few units a frame.
void BM_RenderLobbyWhileTheMapScrolls(benchmark::State& state) {
    Lobby lobby;
    engine::render::FrameBuffer frame(kWidth, kHeight);
    engine::Transform& content = UI::MainBoard::Ins()->ScrollRect_->Content()->Owner().GetTransform();
    const engine::Vec3 start = content.LocalPosition();
    int step = 0;
    for (auto _ : state) {
        // Offsets from the saved start, so moves don't add up: 0, 3, 6 up to 399 * 3 = 1197 units,
        // then back to 0.
        content.SetLocalPosition({start.x, start.y + static_cast<float>(step++ % 400) * 3, start.z});
        frame.Clear({0, 0, 0, 255});
        engine::render::SceneRenderer::Render(frame);
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
}
BENCHMARK(BM_RenderLobbyWhileTheMapScrolls)->Unit(benchmark::kMillisecond);

// From a fresh engine to the first rendered lobby frame.
void BM_BootToFirstLobbyFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::io::TempDir data;
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::FakeClock>();
        options.dataDir = data.Path();
        engine::Engine engine(std::move(options));
        engine::gui::Screen::SetSize(kWidth, kHeight);
        fourkitchens::RegisterGameScenes();
        // Nothing here requests the lobby: the stepping below ends once the boot scene has led
        // there by itself.
        engine.LoadSceneNow(fourkitchens::kBootScene);
        while (engine::SceneManager::ActiveScene().Name() != fourkitchens::kLobbyScene) engine.Step(kFrame);
        engine.Step(kFrame);
        engine::render::FrameBuffer frame(kWidth, kHeight);
        engine::render::SceneRenderer::Render(frame);
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
}
BENCHMARK(BM_BootToFirstLobbyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
