// Plays the shipped levels headless with the scripted player:
//
//   levelbot --level ID [--seed N]   one level-star: win or fail and why, coins, dishes, customers
//                                    served and lost, seconds played
//   levelbot --all [--seeds K]       every level-star of the level tables, K seeds each (default 1):
//                                    win rates by restaurant and sub-level, and the levels never won
//
// Each play is a fresh game on a fresh in-memory store, so a line of --all is repeated exactly by
// --level with the same seed. Exits with 2 for a bad command line or an unknown level, 1 when the
// game cannot run.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/LevelEntry.h"
#include "engine/core/Log.h"
#include "tools/levelbot/LevelSession.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;
constexpr int kRestaurants = 4;
constexpr int kSubLevels = 3;
constexpr int kRestaurantDivisor = 10000;
constexpr int kSubLevelDivisor = 100;

constexpr const char* kUsage =
    "usage: levelbot --level ID [--seed N]\n"
    "       levelbot --all [--seeds K]\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    bool help = false;
    std::optional<int> level;
    bool all = false;
    std::optional<std::uint64_t> seed;
    std::optional<int> seeds;
};

template <class T>
T Number(const std::string& text, const std::string& option) {
    T value{};
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size())
        throw UsageError(option + " cannot read \"" + text + "\"");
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
        if (option == "--help") {
            options.help = true;
            return options;
        } else if (option == "--level") {
            const std::string& text = value();
            options.level = fourkitchens::LevelEntry::Parse(text);
            if (!options.level) throw UsageError("--level needs a level id, not \"" + text + "\"");
        } else if (option == "--seed") {
            options.seed = Number<std::uint64_t>(value(), option);
        } else if (option == "--all") {
            options.all = true;
        } else if (option == "--seeds") {
            options.seeds = Number<int>(value(), option);
            if (*options.seeds < 1) throw UsageError("--seeds needs at least 1");
        } else {
            throw UsageError("unknown option " + option);
        }
    }
    if (options.all == options.level.has_value()) throw UsageError("Give one of --level and --all");
    if (options.seed && options.all) throw UsageError("--seed goes with --level; --all takes --seeds");
    if (options.seeds && !options.all) throw UsageError("--seeds goes with --all");
    return options;
}

// The level being played, for the log lines.
int playing = 0;

// The game's warnings and errors go to the standard error with the level they came from; its
// information lines are dropped.
void LogOnlyProblems() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Info) return;
        std::cerr << "levelbot: " << playing << ": " << message << "\n";
    });
}

levelbot::Outcome PlayOnce(int levelId, std::uint64_t seed) {
    playing = levelId;
    levelbot::LevelSession session(seed);
    return session.Play(levelId);
}

std::string Describe(int levelId, std::uint64_t seed, const levelbot::Outcome& outcome) {
    std::ostringstream text;
    text << levelId << " seed " << seed << ": " << (outcome.won ? "won" : "failed") << " (" << outcome.why << "); coins "
         << outcome.coins << ", dishes " << outcome.dishes << ", customers served " << outcome.served << ", lost "
         << outcome.lost << ", " << static_cast<int>(outcome.seconds) << " s played";
    return text.str();
}

std::vector<int> ShippedLevels() {
    // The tables are read through a running engine.
    levelbot::LevelSession session(1);
    return fourkitchens::LevelEntry::Ids();
}

std::string Percent(int won, int played) {
    if (played == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%3d%% (%d)", (won * 100 + played / 2) / played, played);
    return text;
}

int PlayAll(int seeds) {
    std::array<std::array<int, kSubLevels>, kRestaurants> won{};
    std::array<std::array<int, kSubLevels>, kRestaurants> played{};
    std::vector<int> neverWon;
    for (int levelId : ShippedLevels()) {
        const int restaurant = levelId / kRestaurantDivisor - 1;
        const int subLevel = levelId % kSubLevelDivisor - 1;
        if (restaurant < 0 || restaurant >= kRestaurants || subLevel < 0 || subLevel >= kSubLevels)
            throw std::runtime_error("the level tables hold an id out of pattern: " + std::to_string(levelId));
        int wins = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const levelbot::Outcome outcome = PlayOnce(levelId, static_cast<std::uint64_t>(seed));
            wins += outcome.won ? 1 : 0;
            if (!outcome.won) std::cerr << Describe(levelId, static_cast<std::uint64_t>(seed), outcome) << "\n";
        }
        won[restaurant][subLevel] += wins;
        played[restaurant][subLevel] += seeds;
        if (wins == 0) neverWon.push_back(levelId);
    }
    std::cout << "Win rates (" << seeds << " seed" << (seeds == 1 ? "" : "s") << " a level; level-stars played in brackets)\n";
    std::cout << "restaurant   sub-level 1   sub-level 2   sub-level 3\n";
    for (int restaurant = 0; restaurant < kRestaurants; ++restaurant) {
        std::printf("%-12d", restaurant + 1);
        for (int subLevel = 0; subLevel < kSubLevels; ++subLevel)
            std::printf(" %-13s", Percent(won[restaurant][subLevel], played[restaurant][subLevel]).c_str());
        std::printf("\n");
    }
    std::cout << "Never won (" << neverWon.size() << "):";
    for (int levelId : neverWon) std::cout << " " << levelId;
    std::cout << "\n";
    return 0;
}

// The level is looked up in the game it is then played in: one boot.
int PlayOne(int levelId, std::uint64_t seed) {
    playing = levelId;
    levelbot::LevelSession session(seed);
    if (!fourkitchens::LevelEntry::Exists(levelId)) {
        std::cerr << "levelbot: " << fourkitchens::LevelEntry::UnknownLevel(levelId) << "\n";
        return kUsageError;
    }
    const levelbot::Outcome outcome = session.Play(levelId);
    std::cout << Describe(levelId, seed, outcome) << "\n";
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
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    LogOnlyProblems();
    try {
        return options.all ? PlayAll(options.seeds.value_or(1)) : PlayOne(*options.level, options.seed.value_or(1));
    } catch (const std::exception& error) {
        std::cerr << "levelbot: " << error.what() << "\n";
        return kFailure;
    }
}
