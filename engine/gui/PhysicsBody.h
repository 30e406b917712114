#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"

namespace engine::gui {

// The physical state of an object; nothing simulates it yet.
class PhysicsBody : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("kinematic", &PhysicsBody::kinematic_);
        v.Field("freezeRotation", &PhysicsBody::freezeRotation_);
    }

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
    bool Kinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }
    // A body whose rotation is frozen is never turned by physics.
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze) { freezeRotation_ = freeze; }

private:
    Vec3 velocity_;
    bool kinematic_ = false;
    bool freezeRotation_ = false;
};

}  // namespace engine::gui
