/*
 * Converts between an object's local space and world space. Each object's position, angles and
 * scale become an affine map, and World multiplies these maps up the chain of parents. Nothing is
 * cached: every query walks to the root again, so a moved ancestor shows at once, at a cost that
 * grows with depth. Setting a world position goes the other way, through the inverse of the
 * parent's map.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// An affine map: a 3×3 linear part (rows) and a translation.
struct Affine {
    // The default is the identity, which Rotation, Inverse and ParentWorld build on; this needs a
    // default Vec3 to be zero.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 Apply(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }
    // The product applies b first and then a, so a parent's map stands on the left.
    friend Affine operator*(const Affine& a, const Affine& b) {
        Affine r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        r.t = a.Apply(b.t);
        return r;
    }
    Affine Inverse() const {
        const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                          m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                          m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        Affine r;
        // The identity is returned here, so Apply then gives a point back unchanged.
        if (det == 0) return r;  // a zero scale collapses space; nothing maps back
        const float k = 1 / det;
        r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * k;
        r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k;
        r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k;
        r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * k;
        r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k;
        r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k;
        r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * k;
        r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k;
        r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k;
        // r.t is still unset here, so this copy applies the linear part alone. Undoing p = M·x + t
        // takes the inverse of M applied to p, minus the same inverse applied to t. With scale 2
        // and t.x = 4 the inverse has 0.5 and -2, and 10 maps back to 3.
        Affine linear = r;
        const Vec3 back = linear.Apply(t);
        r.t = {-back.x, -back.y, -back.z};
        return r;
    }
};

Affine Rotation(int axis, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Affine r;
    // The other two axes are taken in cyclic order, which keeps the direction of turn the same for
    // all three. For axis 2 they are 0 and 1, so 90 degrees takes (1, 0, 0) to (0, 1, 0).
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    r.m[a][a] = c;
    r.m[a][b] = -s;
    r.m[b][a] = s;
    r.m[b][b] = c;
    return r;
}

Affine LocalRotation(const Transform& t) {
    const Vec3 e = t.LocalEulerAngles();
    // The rightmost factor acts first: z, then x, then y. Another order gives another orientation
    // for the same angles.
    return Rotation(1, e.y) * Rotation(0, e.x) * Rotation(2, e.z);
}

Affine Local(const Transform& t) {
    Affine scale;
    const Vec3 s = t.LocalScale();
    scale.m[0][0] = s.x;
    scale.m[1][1] = s.y;
    scale.m[2][2] = s.z;
    // Scale acts before rotation, so it stretches along the object's own axes.
    Affine local = LocalRotation(t) * scale;
    local.t = t.LocalPosition();
    return local;
}

Affine World(const SceneObject& object) {
    Affine local = Local(object.GetTransform());
    return object.Parent() ? World(*object.Parent()) * local : local;
}

Affine ParentWorld(const SceneObject& object) { return object.Parent() ? World(*object.Parent()) : Affine(); }

// Leaves scale and position out at each level, so the result turns a vector without changing its
// length.
Affine WorldRotation(const SceneObject& object) {
    const Affine local = LocalRotation(object.GetTransform());
    return object.Parent() ? WorldRotation(*object.Parent()) * local : local;
}

}  // namespace

Vec3 Transform::Position() const { return World(owner_).t; }

// The object's own rotation and scale play no part. Under an unrotated parent at x = 10 with scale
// 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(Vec3 position) { localPosition_ = ParentWorld(owner_).Inverse().Apply(position); }

void Transform::Rotate(Vec3 degrees) {
    // Turns about different axes do not add angle by angle, so they are combined as quaternions
    // and converted back.
    localEulerAngles_ = (Quaternion::FromEuler(localEulerAngles_) * Quaternion::FromEuler(degrees)).ToEuler();
}

// Moves along the object's own axes, but in world units: a parent's scale does not change the
// distance covered.
void Transform::Translate(Vec3 distance) { SetPosition(Position() + WorldRotation(owner_).Apply(distance)); }

Vec3 Transform::LossyScale() const {
    Vec3 scale = localScale_;
    // Multiplies component by component and ignores rotation, so it is inexact when a rotated
    // object sits under an unevenly scaled parent.
    for (const SceneObject* p = owner_.Parent(); p; p = p->Parent()) {
        const Vec3 s = p->GetTransform().LocalScale();
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return World(owner_).Apply(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return World(owner_).Inverse().Apply(world); }

}  // namespace engine
