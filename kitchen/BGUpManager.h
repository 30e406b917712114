#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/layout/ObjectReferenceType.h"

// The upper background image of each restaurant, entry r - 1 for restaurant r; the level's set-up
// shows the current restaurant's.
class BGUpManager : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("BgUpArr", &BGUpManager::BgUpArr); }

    std::vector<engine::Handle<engine::gui::Image>> BgUpArr;
};

FK_TYPE_NAME(BGUpManager, "BGUpManager")
