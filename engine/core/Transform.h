#pragma once

#include "engine/core/Vec.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent (the world for a root).
// Rotation is Euler angles in degrees, applied about z, then x, then y.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    Vec3 LocalEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vec3 degrees) { localEulerAngles_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    // Turns the object about its own axes by Euler angles (degrees, applied about z, then x, then y);
    // the resulting local angles each lie in [0, 360).
    void Rotate(Vec3 degrees);
    // Moves the object by a distance measured along its own axes (their directions in the world;
    // scales do not stretch the distance).
    void Translate(Vec3 distance);

    // World position, through every parent.
    Vec3 Position() const;
    // Moves the object so that its world position becomes the given one.
    void SetPosition(Vec3 position);
    // Product of the local scales up to the root (ignores rotation).
    Vec3 LossyScale() const;
    // A point in this object's local space, in world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class SceneObject;
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& owner_;
    Vec3 localPosition_;
    Vec3 localEulerAngles_;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
