#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/Entity.h"

// Initialises the scene's entity scripts in list order before the first frame.
class CtrlSceneObjSeq : public engine::Behaviour {
public:
    std::vector<engine::Handle<Pardo::Scripts::Entity::Entity>> ObjsCtrlScripts;

protected:
    void OnStart() override {
        for (const auto& entity : ObjsCtrlScripts) entity->OnInit();
    }
};
