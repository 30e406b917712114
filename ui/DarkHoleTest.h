#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace Game {

// Moves the last spotlight overlay's hole with the pointer: a square of `radius` pixels centred on it.
class DarkHoleTest : public engine::Behaviour {
public:
    float radius = 50;

protected:
    void OnUpdate() override;
};

}  // namespace Game

FK_TYPE_NAME(Game::DarkHoleTest, "Game.DarkHoleTest")
