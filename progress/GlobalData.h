#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/TypeNames.h"

// The player's state. Until the saved values exist, the boot's calls into it do little, and the
// frontier is a plain value.
class GlobalData : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // The component once OnInit has run, else null.
    static engine::Handle<GlobalData> Ins();

    // Level id being played; 0 at start.
    inline static int CurrentLevel = 0;
    // Level id of the player's frontier.
    int MaxUnlockLevelIndex = 10101;

    // Makes the player state; registers this component as Ins.
    void OnInit();
    // Sets every restaurant item to level 1 when no item levels are stored; there are none yet.
    void InitHallItemLcDict();
};

FK_TYPE_NAME(GlobalData, "GlobalData")
