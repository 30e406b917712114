#pragma once

#include "engine/core/Behaviour.h"
#include "framework/IEntity.h"

namespace Pardo::Scripts::Entity {

// A component entity: its scene object moves under its group's object when it is added to a module.
// Every life-cycle operation does nothing unless a subclass overrides it.
class Entity : public engine::Behaviour, public Brakel::IEntity {
public:
    void OnInit() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    void OnHide() override {}
    void OnShow() override {}

protected:
    using engine::Behaviour::OnUpdate;
};

}  // namespace Pardo::Scripts::Entity
