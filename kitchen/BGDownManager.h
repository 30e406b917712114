#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/layout/ObjectReferenceType.h"

// The lower background image of each restaurant, entry r - 1 for restaurant r; the level's set-up
// shows the current restaurant's.
class BGDownManager : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("BgDownArr", &BGDownManager::BgDownArr); }

    std::vector<engine::Handle<engine::gui::Image>> BgDownArr;
};

FK_TYPE_NAME(BGDownManager, "BGDownManager")
