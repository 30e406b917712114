/*
 * Computes eased values with one stateless function per curve, all reached through EasingFromType.
 * A curve shapes the progress into a factor that runs from about 0 to about 1, scales it by the
 * span from start to end and adds start, so an end below start works as well. The in-out curves
 * double the progress into w and join two halves at w = 1, where both give the middle of the span.
 * Spring, back and elastic curves leave the span on their way, so callers must accept values
 * beyond start or end.
 */
#include "ui/EaseManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

constexpr float kBack = 1.70158f;
// Each half of easeInOutBack covers half the span, so it needs a stronger pull: with this factor
// its dip is still about 10% of the whole span, like that of easeInBack.
constexpr float kBackInOut = kBack * 1.525f;

constexpr float kElasticPeriod = 0.3f;
// A quarter period turns the sine to -1 where its argument is 0, which makes the elastic curves
// meet start, end or the middle there.
constexpr float kElasticShift = kElasticPeriod / 4;

// The transcendental functions take and return single precision but compute in double, so each
// result is the float nearest to the exact value.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }
float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
float Pow2(float exponent) { return Pow(2.0f, exponent); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

float EaseManager::linear(float start, float end, float value) {
    return start + (end - start) * Clamp01(value);
}

float EaseManager::spring(float start, float end, float value) {
    // The clamp is needed for more than the range: above 1, the power below would have a negative
    // base with a fractional exponent and give NaN.
    const float v = Clamp01(value);
    // At 0 the sine and v vanish, and at 1 the power does, so both ends are exact. In between it
    // overshoots: v = 0.5 gives about 1.05.
    const float shaped = (Sin(v * kPi * (0.2f + 2.5f * v * v * v)) * Pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * shaped;
}

float EaseManager::easeInQuad(float start, float end, float value) {
    const float c = end - start;
    return c * value * value + start;
}

float EaseManager::easeOutQuad(float start, float end, float value) {
    const float c = end - start;
    // The product value × (value - 2) runs from 0 to -1, hence the minus sign; progress 0.5 gives
    // 0.75 of the span.
    return -c * value * (value - 2) + start;
}

float EaseManager::easeInOutQuad(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2;
    if (w < 1) return c / 2 * w * w + start;
    // At w = 1 the bracket is -1, which gives half the span and joins the first half; progress
    // 0.75 gives 0.875.
    return -c / 2 * ((w - 1) * (w - 3) - 1) + start;
}

float EaseManager::easeInCubic(float start, float end, float value) {
    const float c = end - start;
    return c * value * value * value + start;
}

float EaseManager::easeOutCubic(float start, float end, float value) {
    const float c = end - start;
    // Shifting the progress to -1...0 runs the cubic backwards from its end: 0.5 gives -0.125 + 1
    // = 0.875.
    const float u = value - 1;
    return c * (u * u * u + 1) + start;
}

float EaseManager::easeInOutCubic(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2;
    if (w < 1) return c / 2 * w * w * w + start;
    const float u = w - 2;
    // Here u runs from -1 to 0, so the bracket runs from 1 to 2 and the result from half the span
    // to all of it.
    return c / 2 * (u * u * u + 2) + start;
}

float EaseManager::easeInQuart(float start, float end, float value) {
    const float c = end - start;
    return c * value * value * value * value + start;
}

float EaseManager::easeOutQuart(float start, float end, float value) {
    const float c = end - start;
    const float u = value - 1;
    // An even power loses the sign of u, so unlike the cubic this one is subtracted from 1:
    // progress 0.5 gives 1 - 0.0625 = 0.9375.
    return -c * (u * u * u * u - 1) + start;
}

float EaseManager::easeInOutQuart(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2;
    if (w < 1) return c / 2 * w * w * w * w + start;
    const float u = w - 2;
    return -c / 2 * (u * u * u * u - 2) + start;
}

float EaseManager::easeInQuint(float start, float end, float value) {
    const float c = end - start;
    return c * value * value * value * value * value + start;
}

float EaseManager::easeOutQuint(float start, float end, float value) {
    const float c = end - start;
    const float u = value - 1;
    // An odd power keeps the sign of u, so 1 is added as in the cubic; progress 0.5 gives 0.96875.
    return c * (u * u * u * u * u + 1) + start;
}

float EaseManager::easeInOutQuint(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2;
    if (w < 1) return c / 2 * w * w * w * w * w + start;
    const float u = w - 2;
    return c / 2 * (u * u * u * u * u + 2) + start;
}

float EaseManager::easeInSine(float start, float end, float value) {
    const float c = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, so c is added back to begin at start;
    // progress 0.5 gives about 0.293.
    return -c * Cos(value * kHalfPi) + c + start;
}

float EaseManager::easeOutSine(float start, float end, float value) {
    const float c = end - start;
    return c * Sin(value * kHalfPi) + start;
}

float EaseManager::easeInOutSine(float start, float end, float value) {
    const float c = end - start;
    // Half a turn takes the cosine from 1 to -1, which gives both slow ends without a branch.
    return -c / 2 * (Cos(kPi * value) - 1) + start;
}

float EaseManager::easeInExpo(float start, float end, float value) {
    const float c = end - start;
    // The power never reaches 0: progress 0 gives start plus 1/1024 of the span, while progress 1
    // gives the full span.
    return c * Pow2(10 * (value - 1)) + start;
}

float EaseManager::easeOutExpo(float start, float end, float value) {
    const float c = end - start;
    // Progress 1 stops 1/1024 of the span short of end, so a caller that needs the exact end has
    // to set it itself.
    return c * (1 - Pow2(-10 * value)) + start;
}

float EaseManager::easeInOutExpo(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2;
    if (w < 1) return c / 2 * Pow2(10 * (w - 1)) + start;
    // Both halves give half the span at w = 1; the gap at either end is 1/2048 of the span.
    return c / 2 * (2 - Pow2(-10 * (w - 1))) + start;
}

float EaseManager::easeInCirc(float start, float end, float value) {
    const float c = end - start;
    // Progress must stay within -1...1, as the root turns NaN beyond it. Progress 0.6 gives 1 -
    // 0.8 = 0.2.
    return -c * (Sqrt(1 - value * value) - 1) + start;
}

float EaseManager::easeOutCirc(float start, float end, float value) {
    const float c = end - start;
    const float u = value - 1;
    // The root is real only for progress 0 to 2.
    return c * Sqrt(1 - u * u) + start;
}

float EaseManager::easeInOutCirc(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2;
    // The roots of the two halves are real for progress -0.5 to 1.5.
    if (w < 1) return -c / 2 * (Sqrt(1 - w * w) - 1) + start;
    const float u = w - 2;
    return c / 2 * (Sqrt(1 - u * u) + 1) + start;
}

float EaseManager::easeOutBounce(float start, float end, float value) {
    const float c = end - start;
    // 7.5625 is 2.75 squared, so this parabola reaches the full span at 1/2.75, the bound tested
    // here. Each later arc is the same parabola, centred between its bounds and raised so that it
    // touches the full span at both.
    if (value < 0.36363637f) return c * (7.5625f * value * value) + start;
    if (value < 0.72727275f) {
        const float u = value - 0.54545456f;
        return c * (7.5625f * u * u + 0.75f) + start;
    }
    // This one bound has always been compared in double precision.
    if (static_cast<double>(value) < 2.5 / 2.75) {
        const float u = value - 0.8181818f;
        return c * (7.5625f * u * u + 0.9375f) + start;
    }
    const float u = value - 0.95454544f;
    return c * (7.5625f * u * u + 0.984375f) + start;
}

float EaseManager::easeInBounce(float start, float end, float value) {
    const float c = end - start;
    // Plays the out curve backwards and upside down; passing 0 and c keeps start out of the inner
    // call, so it is added just once.
    return c - easeOutBounce(0, c, 1 - value) + start;
}

float EaseManager::easeInOutBounce(float start, float end, float value) {
    const float c = end - start;
    if (value < 0.5f) return easeInBounce(0, c, value * 2) * 0.5f + start;
    // Progress 0.75 becomes 0.5 for the out curve, which gives 0.765625; halved and raised by half
    // the span, that is 0.8828125.
    return easeOutBounce(0, c, value * 2 - 1) * 0.5f + c * 0.5f + start;
}

float EaseManager::easeInBack(float start, float end, float value) {
    const float c = end - start;
    // The bracket is negative below a progress of about 0.63, so the value first backs away from
    // start, by up to about 10% of the span.
    return c * value * value * ((kBack + 1) * value - kBack) + start;
}

float EaseManager::easeOutBack(float start, float end, float value) {
    const float c = end - start;
    const float u = value - 1;
    // The mirror image of easeInBack: it passes end and returns, with progress 0.5 giving about
    // 1.088.
    return c * (u * u * ((kBack + 1) * u + kBack) + 1) + start;
}

float EaseManager::easeInOutBack(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2;
    if (w < 1) return c / 2 * (w * w * ((kBackInOut + 1) * w - kBackInOut)) + start;
    const float u = w - 2;
    return c / 2 * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) + start;
}

float EaseManager::easeInElastic(float start, float end, float value) {
    const float c = end - start;
    // The formula would leave about 1/2048 of the span at progress 0, so the ends are returned
    // directly.
    if (value == 0) return start;
    if (value == 1) return start + c;
    const float r = value - 1;
    return -(c * Pow2(10 * r) * Sin((r - kElasticShift) * kTwoPi / kElasticPeriod)) + start;
}

float EaseManager::easeOutElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0) return start;
    if (value == 1) return start + c;
    return c * Pow2(-10 * value) * Sin((value - kElasticShift) * kTwoPi / kElasticPeriod) + c + start;
}

float EaseManager::easeInOutElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0) return start;
    const float w = value * 2;
    // Doubling is exact in floating point, so this matches a progress of exactly 1.
    if (w == 2) return start + c;
    const float r = w - 1;
    const float wave = Sin((r - kElasticShift) * kTwoPi / kElasticPeriod);
    // At w = 1 the wave is -1, and both branches give half the span.
    if (w < 1) return -0.5f * c * Pow2(10 * r) * wave + start;
    return 0.5f * c * Pow2(-10 * r) * wave + c + start;
}

// One switch (a jump table); the curves above are defined in this file, so each case is inlined.
float EaseManager::EasingFromType(float start, float end, float t, EaseType type) {
    // There is no default case: a value outside the enumeration matches nothing and reaches the
    // linear return below, as punch does.
    switch (type) {
        case EaseType::easeInQuad: return easeInQuad(start, end, t);
        case EaseType::easeOutQuad: return easeOutQuad(start, end, t);
        case EaseType::easeInOutQuad: return easeInOutQuad(start, end, t);
        case EaseType::easeInCubic: return easeInCubic(start, end, t);
        case EaseType::easeOutCubic: return easeOutCubic(start, end, t);
        case EaseType::easeInOutCubic: return easeInOutCubic(start, end, t);
        case EaseType::easeInQuart: return easeInQuart(start, end, t);
        case EaseType::easeOutQuart: return easeOutQuart(start, end, t);
        case EaseType::easeInOutQuart: return easeInOutQuart(start, end, t);
        case EaseType::easeInQuint: return easeInQuint(start, end, t);
        case EaseType::easeOutQuint: return easeOutQuint(start, end, t);
        case EaseType::easeInOutQuint: return easeInOutQuint(start, end, t);
        case EaseType::easeInSine: return easeInSine(start, end, t);
        case EaseType::easeOutSine: return easeOutSine(start, end, t);
        case EaseType::easeInOutSine: return easeInOutSine(start, end, t);
        case EaseType::easeInExpo: return easeInExpo(start, end, t);
        case EaseType::easeOutExpo: return easeOutExpo(start, end, t);
        case EaseType::easeInOutExpo: return easeInOutExpo(start, end, t);
        case EaseType::easeInCirc: return easeInCirc(start, end, t);
        case EaseType::easeOutCirc: return easeOutCirc(start, end, t);
        case EaseType::easeInOutCirc: return easeInOutCirc(start, end, t);
        case EaseType::spring: return spring(start, end, t);
        case EaseType::easeInBounce: return easeInBounce(start, end, t);
        case EaseType::easeOutBounce: return easeOutBounce(start, end, t);
        case EaseType::easeInOutBounce: return easeInOutBounce(start, end, t);
        case EaseType::easeInBack: return easeInBack(start, end, t);
        case EaseType::easeOutBack: return easeOutBack(start, end, t);
        case EaseType::easeInOutBack: return easeInOutBack(start, end, t);
        case EaseType::easeInElastic: return easeInElastic(start, end, t);
        case EaseType::easeOutElastic: return easeOutElastic(start, end, t);
        case EaseType::easeInOutElastic: return easeInOutElastic(start, end, t);
        case EaseType::linear:
        case EaseType::punch:
            break;
    }
    return linear(start, end, t);
}
