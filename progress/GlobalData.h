#pragma once

#include "engine/core/Behaviour.h"
#include "framework/TypeNames.h"

// The player's state. Until the saved values exist, the boot's calls into it do nothing.
class GlobalData : public engine::Behaviour {
public:
    // Makes every saved player value; there are none yet.
    void OnInit();
    // Sets every restaurant item to level 1 when no item levels are stored; there are none yet.
    void InitHallItemLcDict();
};

FK_TYPE_NAME(GlobalData, "GlobalData")
