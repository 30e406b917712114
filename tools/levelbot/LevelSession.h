#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/io/TempDir.h"
#include "tools/levelbot/LevelBot.h"

namespace levelbot {

// A headless game of its own (a fake clock, a fresh in-memory store, the reference screen) booted to
// the lobby with the bot's profile, in which the scripted player plays levels one after another.
class LevelSession {
public:
    explicit LevelSession(std::uint64_t seed);
    ~LevelSession();

    // Enters the level, plays it and goes back to the lobby. Throws std::runtime_error when the game
    // reports a fault.
    Outcome Play(int levelId);

private:
    void ThrowOnFault() const;

    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

}  // namespace levelbot
