/*
 * Reads an object's world placement and turns it back into local values under its parent. Taking
 * it with Of before a change of parent and calling ApplyTo afterwards keeps the object in place.
 */
#include "engine/gui/WorldPlacement.h"

#include "engine/core/SceneObject.h"

namespace engine::gui {
namespace {

Vec3 WorldEulerAngles(const SceneObject* object) {
    Vec3 sum;
    // Starts with the object's own angles; for the null parent of a root the loop adds nothing.
    for (const SceneObject* o = object; o; o = o->Parent()) sum = sum + o->GetTransform().LocalEulerAngles();
    return sum;
}

float Divide(float world, float parent, float unchanged) { return parent != 0 ? world / parent : unchanged; }

}  // namespace

WorldPlacement WorldPlacement::Of(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    return {transform.Position(), WorldEulerAngles(&object), transform.LossyScale()};
}

void WorldPlacement::ApplyTo(SceneObject& object) const {
    Transform& transform = object.GetTransform();
    const SceneObject* parent = object.Parent();
    Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
    Vec3 local = transform.LocalScale();
    // A world scale of 6 under a parent scale of 2 gives 3 locally. Dividing by a zero parent
    // scale would give no usable number, hence the old local value as fallback.
    transform.SetLocalScale({Divide(scale.x, parentScale.x, local.x), Divide(scale.y, parentScale.y, local.y),
                             Divide(scale.z, parentScale.z, local.z)});
    // Reverses the sum: 90 degrees in the world under parents totalling 30 leaves 60.
    transform.SetLocalEulerAngles(eulerAngles - WorldEulerAngles(parent));
    transform.SetPosition(position);
}

}  // namespace engine::gui
