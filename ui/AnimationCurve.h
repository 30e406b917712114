#pragma once

#include <vector>

// A response curve through keys with tangents, evaluated as cubic Hermite segments between
// neighbouring keys. Before the first key and after the last one the curve goes on as a straight
// line along the inner tangent of the end key, so the default straight line maps every value,
// inside 0...1 or not, to itself.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    // Keys sorted by time; two keys at the same time make a step.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // The straight line through (0, 0) and (1, 1).
    static AnimationCurve Linear();

    // 0 for a curve without keys; the key's value for a curve of one key.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};
