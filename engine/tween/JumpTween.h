#pragma once

#include "engine/core/Vec.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// A move along the straight line from start to end (following the ease) with hops on top: each hop
// rises `power` units above the line in world up (+y) and comes back down, the hops evenly spread over
// the duration and landing exactly on the end.
class JumpTween final : public PropertyTween<Vec3> {
public:
    // Throws std::invalid_argument for fewer than 1 hop or a non-finite power.
    JumpTween(Getter getter, Setter setter, Vec3 end, float power, int hops, float duration, Object* target);

private:
    Vec3 ValueAt(float eased, float linear) const override;

    float power_;
    int hops_;
};

}  // namespace engine
