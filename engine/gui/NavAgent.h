#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"

namespace engine::gui {

// Where an object is asked to walk, and how fast; nothing moves it yet.
class NavAgent : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("speed", &NavAgent::speed_);
        v.Field("stopped", &NavAgent::stopped_);
    }

    bool HasDestination() const { return hasDestination_; }
    Vec3 Destination() const { return destination_; }
    void SetDestination(Vec3 destination) {
        destination_ = destination;
        hasDestination_ = true;
    }
    void ClearDestination() { hasDestination_ = false; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool Stopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }

private:
    Vec3 destination_;
    bool hasDestination_ = false;
    float speed_ = 3.5f;
    bool stopped_ = false;
};

}  // namespace engine::gui
