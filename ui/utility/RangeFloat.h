#pragma once

namespace OrloUtility {

// A range of floats from min to max.
class RangeFloat {
public:
    RangeFloat(float min, float max) : min(min), max(max) {}

    // A uniformly random value from min to max, both included (min when max is not above it).
    float Random() const;
    // min <= value < max.
    bool InsideRange(float value) const { return min <= value && value < max; }

    float min;
    float max;
};

}  // namespace OrloUtility
