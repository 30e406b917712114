/*
 * Helpers that edit a scene object's transform, search its subtree and place it on screen. The
 * single-axis setters share one pattern: read the whole vector, replace one coordinate through
 * With, and write it back. The searches share FindFirst, and CounteractLocalScale checks the
 * ancestors before leaving the division to CounteractLocalScaleRecursion.
 */
#include "ui/TransformExtensionMethods.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/WorldRotation.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Reparent.h"
#include "engine/gui/Screen.h"

namespace {

// Replaces one coordinate (0: x, 1: y, 2: z) of a vector.
engine::Vec3 With(engine::Vec3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    // v is a copy, so the caller's vector stays unchanged: With({1, 2, 3}, 1, 9) returns {1, 9,
    // 3}. An axis other than 0 or 1 writes z.
    return v;
}

// The comparison is exact: a tiny scale passes as non-zero and can still give a very large
// quotient.
bool HasZero(engine::Vec3 v) { return v.x == 0 || v.y == 0 || v.z == 0; }

}  // namespace

void TransformExtensionMethods::SetPositionX(engine::SceneObject& node, float value) {
    node.GetTransform().SetPosition(With(node.GetTransform().Position(), 0, value));
}
void TransformExtensionMethods::SetPositionY(engine::SceneObject& node, float value) {
    node.GetTransform().SetPosition(With(node.GetTransform().Position(), 1, value));
}
void TransformExtensionMethods::SetPositionZ(engine::SceneObject& node, float value) {
    node.GetTransform().SetPosition(With(node.GetTransform().Position(), 2, value));
}
void TransformExtensionMethods::SetLocalPositionX(engine::SceneObject& node, float value) {
    node.GetTransform().SetLocalPosition(With(node.GetTransform().LocalPosition(), 0, value));
}
void TransformExtensionMethods::SetLocalPositionY(engine::SceneObject& node, float value) {
    node.GetTransform().SetLocalPosition(With(node.GetTransform().LocalPosition(), 1, value));
}
void TransformExtensionMethods::SetLocalPositionZ(engine::SceneObject& node, float value) {
    node.GetTransform().SetLocalPosition(With(node.GetTransform().LocalPosition(), 2, value));
}
// Works on the world rotation, converting it to Euler angles and back. The two kept angles are
// those ToEuler returns, which may be a different triple from the one set earlier, since several
// triples describe the same rotation.
void TransformExtensionMethods::SetEulerAngle(engine::SceneObject& node, int axis, float degrees) {
    engine::Vec3 angles = engine::WorldRotation(node).ToEuler();
    engine::SetWorldRotation(node, engine::Quaternion::FromEuler(With(angles, axis, degrees)));
}
void TransformExtensionMethods::SetEulerAngleX(engine::SceneObject& node, float degrees) { SetEulerAngle(node, 0, degrees); }
void TransformExtensionMethods::SetEulerAngleY(engine::SceneObject& node, float degrees) { SetEulerAngle(node, 1, degrees); }
void TransformExtensionMethods::SetEulerAngleZ(engine::SceneObject& node, float degrees) { SetEulerAngle(node, 2, degrees); }
// The local variants edit the transform's own Euler angles, without the world rotation round trip
// of SetEulerAngle.
void TransformExtensionMethods::SetLocalEulerAngleX(engine::SceneObject& node, float degrees) {
    node.GetTransform().SetLocalEulerAngles(With(node.GetTransform().LocalEulerAngles(), 0, degrees));
}
void TransformExtensionMethods::SetLocalEulerAngleY(engine::SceneObject& node, float degrees) {
    node.GetTransform().SetLocalEulerAngles(With(node.GetTransform().LocalEulerAngles(), 1, degrees));
}
void TransformExtensionMethods::SetLocalEulerAngleZ(engine::SceneObject& node, float degrees) {
    node.GetTransform().SetLocalEulerAngles(With(node.GetTransform().LocalEulerAngles(), 2, degrees));
}
void TransformExtensionMethods::SetLocalScaleX(engine::SceneObject& node, float value) {
    node.GetTransform().SetLocalScale(With(node.GetTransform().LocalScale(), 0, value));
}
void TransformExtensionMethods::SetLocalScaleY(engine::SceneObject& node, float value) {
    node.GetTransform().SetLocalScale(With(node.GetTransform().LocalScale(), 1, value));
}
void TransformExtensionMethods::SetLocalScaleZ(engine::SceneObject& node, float value) {
    node.GetTransform().SetLocalScale(With(node.GetTransform().LocalScale(), 2, value));
}
void TransformExtensionMethods::SetUniformLocalScale(engine::SceneObject& node, float scale) {
    node.GetTransform().SetLocalScale({scale, scale, scale});
}

void TransformExtensionMethods::ResetLocal(engine::SceneObject& node) {
    engine::Transform& t = node.GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

// An existing object is returned as it is, its transform untouched; just a new one is reset.
engine::SceneObject& TransformExtensionMethods::FindOrCreate(engine::SceneObject& node, std::string_view name) {
    if (engine::SceneObject* found = node.Find(name)) return *found;
    engine::SceneObject* created = engine::SceneObject::Create(std::string(name));
    engine::gui::Reparent(*created, &node, true);
    // Must follow Reparent, so that whatever local values the attachment left are replaced and the
    // object sits exactly on its parent.
    ResetLocal(*created);
    return *created;
}

// Depth-first search that tests a node before its children, in child order. A match deep under the
// first child therefore wins over a direct child that comes later. The starting node is tested
// even when inactive, but an inactive child is skipped with its whole subtree.
template <class Match>
engine::SceneObject* TransformExtensionMethods::FindFirst(engine::SceneObject& node, const Match& match) {
    if (match(node.Name())) return &node;
    for (engine::SceneObject* child : node.Children())
        if (child->ActiveInHierarchy())
            if (engine::SceneObject* found = FindFirst(*child, match)) return found;
    return nullptr;
}

engine::SceneObject* TransformExtensionMethods::FindInAllChild(engine::SceneObject& node, std::string_view name) {
    return FindFirst(node, [name](const std::string& n) { return n == name; });
}

// Matches a case-sensitive substring, so "Btn" finds "CloseBtn". An empty name matches at once and
// returns the node itself.
engine::SceneObject* TransformExtensionMethods::FindInAllChildFuzzy(engine::SceneObject& node, std::string_view name) {
    return FindFirst(node, [name](const std::string& n) { return n.find(name) != std::string::npos; });
}

void TransformExtensionMethods::DestroyAllChildren(engine::SceneObject& node) {
    // Walks a copy of the child list, so the loop stays valid even if Destroy changes the
    // original.
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(node.Children())) child->Destroy();
}

engine::Vec2 TransformExtensionMethods::ScreenPos(const engine::SceneObject& node) {
    return engine::gui::WorldToScreenPoint(engine::gui::Camera::Main(), node.GetTransform().Position());
}

// Screen position as a fraction of the screen size: (960, 270) on a 1920 by 1080 screen gives
// (0.5, 0.25). The result is not clamped, so a point off screen falls outside 0 to 1.
engine::Vec2 TransformExtensionMethods::ScreenPosRate(const engine::SceneObject& node) {
    const engine::Vec2 pos = ScreenPos(node);
    return {pos.x / static_cast<float>(engine::gui::Screen::Width()), pos.y / static_cast<float>(engine::gui::Screen::Height())};
}

// Sets the node's scale so that, multiplied by its ancestors' local scales, it comes to 1 on each
// axis. The node's previous scale is overwritten, not combined.
engine::Vec3 TransformExtensionMethods::CounteractLocalScale(engine::SceneObject& node) {
    // Every ancestor is checked before anything is written, because a single zero coordinate would
    // make the division below meaningless. In that case the current scale is returned unchanged.
    for (const engine::SceneObject* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (HasZero(parent->GetTransform().LocalScale())) {
            engine::Log::Warning("CounteractLocalScale: \"" + parent->Name() + "\" is scaled to zero; the scale of \"" +
                                 node.Name() + "\" is left as it is");
            return node.GetTransform().LocalScale();
        }
    }
    engine::Vec3 scale = CounteractLocalScaleRecursion(node, {1, 1, 1});
    node.GetTransform().SetLocalScale(scale);
    return scale;
}

// Climbs to the root with a loop, dividing axis by axis. From {1, 1, 1}, ancestors scaled {2, 2,
// 2} and {4, 1, 1} give {0.125, 0.5, 0.5}. It does not test for zero, so the caller must; the
// node's own scale is not read.
engine::Vec3 TransformExtensionMethods::CounteractLocalScaleRecursion(const engine::SceneObject& node,
                                                                      engine::Vec3 scale) {
    for (const engine::SceneObject* parent = node.Parent(); parent; parent = parent->Parent()) {
        engine::Vec3 s = parent->GetTransform().LocalScale();
        scale = {scale.x / s.x, scale.y / s.y, scale.z / s.z};
    }
    return scale;
}
