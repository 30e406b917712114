#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIMod.h"

namespace VUI {

// The pool of flying diamond icons of the reward animation; icons are given back for reuse.
class DiamondPool : public UIMod<DiamondPool> {
public:
    // Where the reward animation places the piggy bank in the lobby.
    engine::Handle<engine::SceneObject> pigDiaPos;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        UIStack::Fields(v);
        v.Field("pigDiaPos", &DiamondPool::pigDiaPos);
    }
};

}  // namespace VUI

FK_TYPE_NAME(VUI::DiamondPool, "VUI.DiamondPool")
