/*
 * Generates repeatable random numbers: Seed fills the state, Next advances it, and the range
 * functions shape its 64-bit draws.
 */
#include "engine/core/Random.h"

#include <limits>

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances seed by reference, so the four words differ and even seed 0 avoids the
    // all-zero state, from which Next would return only zeros.
    for (std::uint64_t& word : state_) word = SplitMix(seed);
}

// xoshiro256**: fast, and the same sequence everywhere (unlike the standard distributions).
std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, because hi - lo can overflow an int. The upper bound hi is never returned.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    // The limit is a multiple of span. For span 10 the maximum ends in 5, so the top six values
    // are redrawn.
    std::uint64_t draw;
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}

float Random::Float(float lo, float hi) {
    // Written as a negation so that a NaN bound also returns lo.
    if (!(hi > lo)) return lo;
    constexpr std::uint64_t kSteps = (1ull << 24) - 1;
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(kSteps);  // [0, 1], both ends
    const float value = lo + (hi - lo) * unit;
    // Rounding in the line above may overshoot hi.
    return value > hi ? hi : value;
}

float Random::Value() {
    // Dividing by 2^24 keeps the largest result, 16777215/16777216, below 1.
    constexpr float kSteps = 1 << 24;
    return static_cast<float>(Next() >> 40) / kSteps;
}

Random& Random::Shared() { return Engine::Current().GetRandom(); }

}  // namespace engine
