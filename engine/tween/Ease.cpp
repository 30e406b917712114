#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;

float OutQuad(float t) { return t * (2 - t); }
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
// Scaled so that it meets the end exactly instead of stopping 2^-10 short of it.
float Flash(float t) { return (1 - std::exp2(-10 * t)) / (1 - std::exp2(-10.0f)); }

}  // namespace

float EaseProgress(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InBack: return InBack(t);
        case Ease::Flash: return Flash(t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace engine
