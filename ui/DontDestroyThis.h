#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

namespace Game {

// Keeps its object (with its whole tree) alive across every later scene load, from its creation on.
class DontDestroyThis : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

protected:
    void OnCreate() override;
};

}  // namespace Game

FK_TYPE_NAME(Game::DontDestroyThis, "Game.DontDestroyThis")
