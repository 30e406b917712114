#pragma once

#include "engine/core/Behaviour.h"
#include "framework/TypeNames.h"

namespace Game {

// Keeps its object (with its whole tree) alive across every later scene load, from its creation on.
class DontDestroyThis : public engine::Behaviour {
protected:
    void OnCreate() override;
};

}  // namespace Game

FK_TYPE_NAME(Game::DontDestroyThis, "Game.DontDestroyThis")
