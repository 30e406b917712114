#include "ui/TransformExtensionMethods.h"

engine::Vec3 TransformExtensionMethods::CounteractLocalScale(engine::SceneObject& node) {
    engine::Vec3 scale = CounteractLocalScaleRecursion(node, {1, 1, 1});
    node.GetTransform().SetLocalScale(scale);
    return scale;
}

engine::Vec3 TransformExtensionMethods::CounteractLocalScaleRecursion(const engine::SceneObject& node,
                                                                      engine::Vec3 scale) {
    for (const engine::SceneObject* parent = node.Parent(); parent; parent = parent->Parent()) {
        engine::Vec3 s = parent->GetTransform().LocalScale();
        scale = {scale.x / s.x, scale.y / s.y, scale.z / s.z};
    }
    return scale;
}
