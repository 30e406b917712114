#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// Ends a level: two seconds after its end it opens the win or the customer-shortage dialog. It also
// holds the level's combo rewards.
class GameOverCtrl : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // The combo rewards earned in the current level; 0 before the level's first frame.
    inline static int ComboReward = 0;

    // Takes the end-of-level decision 2 seconds of scaled time later; every call schedules its own.
    void GameWin();

protected:
    void OnCreate() override;

private:
    static void DecideLevelEnd();
};

FK_TYPE_NAME(GameOverCtrl, "GameOverCtrl")
