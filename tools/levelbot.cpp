// Plays the kitchen's levels headless with the scripted player, as a balance check of the shipped
// tables:
//
//   levelbot --level ID [--seed N]    one level-star; prints how it ended
//   levelbot --all [--seeds K]        every level-star of the tables, K seeds each (default 1);
//                                     prints the win rates by restaurant and star tier and the
//                                     levels never won
//
// The player has finished the tutorial and seen every lesson, keeps every item at level 1, uses no
// booster and takes no rescue. Saves go to a temporary directory that is removed afterwards. Exits
// with 2 for a bad command line or an unknown level, 1 when a level cannot be played.

#include <charconv>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/LevelEntry.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/Screen.h"
#include "engine/io/TempDir.h"
#include "engine/platform/AudioAssets.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/UiShaders.h"
#include "kitchen/ShownDialogs.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "tools/levelbot/LevelBot.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;
// Game seconds a level may take beyond its own clock before it counts as not won.
constexpr double kCustomerLevelSeconds = 600;
constexpr double kTimedLevelMargin = 30;
constexpr int kMaxSeeds = 100;

constexpr const char* kUsage = "usage: levelbot (--level ID [--seed N] | --all [--seeds K])\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::optional<int> level;
    bool all = false;
    std::uint64_t seed = 1;
    int seeds = 1;
};

int Whole(const std::string& text, const std::string& option) {
    int value = 0;
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size() || value < 0)
        throw UsageError(option + " needs a whole number, not \"" + text + "\"");
    return value;
}

Options Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--level") {
            options.level = Whole(value(), option);
        } else if (option == "--seed") {
            options.seed = static_cast<std::uint64_t>(Whole(value(), option));
        } else if (option == "--all") {
            options.all = true;
        } else if (option == "--seeds") {
            options.seeds = Whole(value(), option);
            if (options.seeds < 1 || options.seeds > kMaxSeeds)
                throw UsageError("--seeds needs a number from 1 to " + std::to_string(kMaxSeeds));
        } else {
            throw UsageError("Unknown option \"" + option + "\"");
        }
    }
    if (options.all == options.level.has_value()) throw UsageError("Give one of --level and --all");
    return options;
}

// The game booted on a fake clock and scratch saves, with the scripted player's profile.
class Session {
public:
    Session() : saves_("levelbot") {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::FakeClock>();
        options.dataDir = saves_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
        engine::gui::Screen::SetSize(750, 1334);
        engine::render::UiShaders::Register();
        engine::render::ImageAssets::Register();
        engine::platform::AudioAssets::Register();
        fourkitchens::RegisterGameScenes();
        // The kitchen's running notes would drown the outcome; warnings and errors still show.
        engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::Info) std::cerr << message << "\n";
        });
    }
    ~Session() { engine::Log::SetSink({}); }

    // Boots once: the tutorial finished, every lesson seen.
    void Boot() {
        engine_->LoadSceneNow(fourkitchens::kBootScene);
        runner_->Frames(2);
        Fault();
        GlobalData& player = *GlobalData::Ins();
        player.IsFinishGuidance(true);
        GlobalSaveData& saved = *player.saveData;
        saved.Guidance_BlackFood(true);
        saved.Guidance_FinishFood(true);
        saved.Guidance_SideGoal_BlackFood(true);
        saved.Guidance_SideGoal_Patience(true);
        saved.Guidance_SideGoal_Rubbish(true);
    }

    // Plays one level-star from its start, as the level choice enters it.
    levelbot::Outcome Play(int levelId, std::uint64_t seed) {
        // As the lobby does between levels: no booster carried over, time running.
        GlobalData::IsOpenNoFireBlack = GlobalData::IsOpenDoubleCoin = GlobalData::IsOpenQuickCook = false;
        engine::Time::SetTimeScale(1);
        engine::Random::Shared().Seed(seed);
        ShownDialogs::Clear();
        GlobalData::CurrentLevel = levelId;
        GlobalData::CurrentHall = levelId / 10000;
        engine::SceneManager::LoadScene(fourkitchens::kRestaurantScene);
        runner_->Frames(2);
        Fault();
        const int levelTime = DataController::Ins()->randomLevelMap().At(levelId).levelTime;
        levelbot::LevelBot bot(*runner_);
        const levelbot::Outcome outcome = bot.Play(levelTime > 0 ? levelTime + kTimedLevelMargin : kCustomerLevelSeconds);
        Fault();
        return outcome;
    }

    static std::vector<int> Levels() {
        std::vector<int> ids;
        for (const auto& [id, level] : DataController::Ins()->randomLevelMap()) ids.push_back(id);
        return ids;
    }

private:
    void Fault() const {
        if (engine_->Fault()) throw std::runtime_error(*engine_->Fault());
    }

    engine::io::TempDir saves_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

std::string Describe(int levelId, const levelbot::Outcome& outcome) {
    std::ostringstream text;
    text << levelId << ": " << (outcome.won ? "win" : "fail") << " (" << outcome.why << "), coins " << outcome.coins
         << ", dishes " << outcome.dishes << ", customers served " << outcome.served << ", lost " << outcome.lost << ", "
         << std::fixed << std::setprecision(1) << outcome.seconds << " s";
    return text.str();
}

int PlayAll(Session& session, int seeds) {
    // Restaurant → star tier → [wins, plays].
    std::map<int, std::map<int, std::pair<int, int>>> rates;
    std::vector<int> neverWon;
    for (int id : Session::Levels()) {
        int wins = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const levelbot::Outcome outcome = session.Play(id, static_cast<std::uint64_t>(seed));
            wins += outcome.won ? 1 : 0;
            auto& [won, played] = rates[id / 10000][id % 100];
            won += outcome.won ? 1 : 0;
            ++played;
            if (!outcome.won) std::cout << Describe(id, outcome) << " (seed " << seed << ")\n";
        }
        if (wins == 0) neverWon.push_back(id);
    }
    std::cout << "\nwin rate   star 1      star 2      star 3\n";
    for (const auto& [hall, tiers] : rates) {
        std::cout << "restaurant " << hall;
        for (const auto& [tier, counts] : tiers)
            std::cout << "  " << std::setw(4) << counts.first << "/" << std::setw(3) << std::left << counts.second
                      << std::right << " " << std::setw(3) << (100 * counts.first / counts.second) << "%";
        std::cout << "\n";
    }
    std::cout << "\nnever won:";
    for (int id : neverWon) std::cout << " " << id;
    std::cout << (neverWon.empty() ? " none\n" : "\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "levelbot: " << error.what() << "\n" << kUsage;
        return kUsageError;
    }
    try {
        Session session;
        if (options.level && !fourkitchens::LevelEntry::Exists(*options.level)) {
            std::cerr << "levelbot: " << fourkitchens::LevelEntry::UnknownLevel(*options.level) << "\n";
            return kUsageError;
        }
        session.Boot();
        if (options.all) return PlayAll(session, options.seeds);
        std::cout << Describe(*options.level, session.Play(*options.level, options.seed)) << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "levelbot: " << error.what() << "\n";
        return kFailure;
    }
}
