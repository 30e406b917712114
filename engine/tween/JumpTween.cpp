#include "engine/tween/JumpTween.h"

#include <cmath>

namespace engine {

JumpTween::JumpTween(Getter getter, Setter setter, Vec3 end, float power, int hops, float duration, Object* target)
    : PropertyTween(std::move(getter), std::move(setter), end, duration, target), power_(power), hops_(hops) {
    if (hops < 1) throw std::invalid_argument("A jump needs at least 1 hop");
    if (!std::isfinite(power)) throw std::invalid_argument("A jump's power must be a finite number");
}

Vec3 JumpTween::ValueAt(float eased, float linear) const {
    Vec3 value = PropertyTween::ValueAt(eased, linear);
    // Each hop is a parabola over its share of the time: 0 at take-off and landing, power at the top.
    const float hop = linear * static_cast<float>(hops_);
    const float within = hop - std::floor(hop);
    value.y += power_ * 4 * within * (1 - within);
    return value;
}

}  // namespace engine
