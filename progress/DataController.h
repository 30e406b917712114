#pragma once

#include "engine/core/Behaviour.h"
#include "framework/TypeNames.h"

// The configuration tables of the game. Until the tables are read here, only its part in the boot
// runs: before its first frame it has the data modules loaded.
class DataController : public engine::Behaviour {
public:
    // Reads the configuration tables; there are none to read yet.
    void ReadTable();

protected:
    void OnStart() override;
};

FK_TYPE_NAME(DataController, "DataController")
