#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"

// The lobby's anchor points; walking characters take their end point from it by index.
class LobbyScenePos : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::SceneObject>> posArr;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("posArr", &LobbyScenePos::posArr); }
};

FK_TYPE_NAME(LobbyScenePos, "LobbyScenePos")
