#pragma once

namespace Brakel {

// A game entity whose life-cycle an EntityModule drives: initialise, show, update every frame, hide.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual void OnInit() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace Brakel
