#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"

// The more-games button (its first child): hidden at first, then shown while the configuration
// supports more games, checked once a second of scaled time has passed.
class OppoMoreGame : public engine::Behaviour {
public:
    engine::Handle<engine::SceneObject> more_game_btn;
    float timer = 0;
    bool is_channel_oppo = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    void OnMoreGameBtnClick();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnUpdate() override;
};

FK_TYPE_NAME(OppoMoreGame, "OppoMoreGame")
