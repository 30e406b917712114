#pragma once

#include <cmath>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec.h"

namespace engine::gui {

// Where an object is asked to walk, and how fast; nothing moves it yet.
class NavAgent : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("speed", &NavAgent::speed_);
        v.Field("stopped", &NavAgent::stopped_);
        v.Field("stoppingDistance", &NavAgent::stoppingDistance_);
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
    // How close to the destination the agent stops.
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    // The straight distance from the object to its destination; 0 without a destination.
    float RemainingDistance() const {
        if (!hasDestination_) return 0;
        Vec3 to = destination_ - GetTransform().Position();
        return std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    }
    bool Stopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }

private:
    Vec3 destination_;
    bool hasDestination_ = false;
    float speed_ = 3.5f;
    bool stopped_ = false;
    float stoppingDistance_ = 0;
};

}  // namespace engine::gui
