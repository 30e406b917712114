#pragma once

#include <cstdint>

namespace engine {

// A seeded generator of uniform numbers whose sequence is the same on every platform for a seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // An integer in [lo, hi); lo when the range is empty (hi <= lo).
    int Int(int lo, int hi);
    // A float in [lo, hi]; lo when hi <= lo.
    float Float(float lo, float hi);
    // A float in [0, 1).
    float Value();

    // The running engine's generator (seeded from its options).
    static Random& Shared();

private:
    std::uint64_t Next();
    std::uint64_t state_[4] = {};
};

}  // namespace engine
