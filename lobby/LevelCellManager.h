#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"

// The map's numbering tool (nothing runs it in play): gives the blocks of the seven map sections
// their level keys, names and map numbers in section order.
class LevelCellManager : public engine::Behaviour {
public:
    // BG1 … BG7.
    std::vector<engine::Handle<engine::SceneObject>> Sections;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("Sections", &LevelCellManager::Sections); }

    // The level keys in map order: 101 … 120, 201 … 220, 301 … 340, 401 … 440.
    static std::vector<int> MapKeys();

    void SetCellInfo();
    void SetBlockNatureIndex();

private:
    std::vector<engine::SceneObject*> Blocks() const;
};

FK_TYPE_NAME(LevelCellManager, "LevelCellManager")
