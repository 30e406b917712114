/*
 * Boots a game on a fake clock and an in-memory preference store, then runs each level as a round
 * trip from lobby to restaurant scene and back. The engine, its lobby and the saved progress last
 * as long as the session, so levels share them. Engine faults are checked after each stretch of
 * frames and become exceptions.
 */
#include "tools/levelbot/LevelSession.h"

#include <stdexcept>

#include "app/GameScenes.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Screen.h"
#include "engine/io/MemoryPrefStore.h"
#include "engine/io/PrefStore.h"
#include "progress/GlobalData.h"

namespace levelbot {

namespace {

// 2024-05-01 04:00 UTC: a fixed day, so daily offers and recovery timers are the same on every run.
constexpr double kStartTime = 1714536000;
// Integer division by this gives the hall of a level id: 20013 / 10000 is 2.
constexpr int kRestaurantDivisor = 10000;
// Frames the boot and a scene change may take.
constexpr int kLoadFrames = 30;

bool ActiveSceneIs(const char* name) { return engine::SceneManager::ActiveScene().Name() == name; }

}  // namespace

LevelSession::LevelSession(std::uint64_t seed) {
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::MemoryPrefStore>());
    engine::EngineOptions options;
    options.randomSeed = seed;
    options.dataDir = data_.Path();
    options.clock = std::make_unique<engine::FakeClock>(kStartTime);
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    engine::gui::Screen::SetSize(750, 1334);
    fourkitchens::RegisterGameScenes();
    engine_->LoadSceneNow(fourkitchens::kBootScene);
    for (int frame = 0; frame < kLoadFrames && !ActiveSceneIs(fourkitchens::kLobbyScene); ++frame) runner_->Frames(1);
    ThrowOnFault();
    // Checked after the fault, so that a fault's own text is reported first.
    if (!GlobalData::Ins()) throw std::runtime_error("the game did not boot to the lobby");
    LevelBot::UseProfile();
}

// The runner was built on the engine, so it goes first; the data directory outlives both, as
// members are destroyed after this body.
LevelSession::~LevelSession() {
    runner_.reset();
    engine_.reset();
}

Outcome LevelSession::Play(int levelId) {
    LevelBot::BeforeLevel();
    GlobalData::CurrentLevel = levelId;
    GlobalData::CurrentHall = levelId / kRestaurantDivisor;
    engine::SceneManager::LoadScene(fourkitchens::kRestaurantScene);
    runner_->Frames(2);
    ThrowOnFault();
    // A new bot for each level starts with empty press times and panel counts; with no rescues
    // given, it buys none.
    LevelBot bot(*runner_);
    Outcome outcome;
    if (LevelBot::KnowsBoard()) outcome = bot.Play(LevelBot::TimeLimit(levelId));
    else outcome.why = "the bot cannot cook on this restaurant's board";
    // A fault during play throws here, so its outcome is never returned.
    ThrowOnFault();
    // Back to the lobby as a player goes: the result dialog's close button, else straight away.
    if (!bot.CloseResult()) engine::SceneManager::LoadScene(fourkitchens::kLobbyScene);
    for (int frame = 0; frame < kLoadFrames && !ActiveSceneIs(fourkitchens::kLobbyScene); ++frame) runner_->Frames(1);
    ThrowOnFault();
    return outcome;
}

void LevelSession::ThrowOnFault() const {
    if (engine_->Fault()) throw std::runtime_error(*engine_->Fault());
}

}  // namespace levelbot
