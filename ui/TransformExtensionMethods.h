#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"

// Helpers on a scene object's placement. Each single-coordinate setter reads the whole vector,
// replaces one coordinate and writes the vector back.
class TransformExtensionMethods {
public:
    TransformExtensionMethods() = delete;

    static void SetPositionX(engine::SceneObject& node, float value);
    static void SetPositionY(engine::SceneObject& node, float value);
    static void SetPositionZ(engine::SceneObject& node, float value);
    static void SetLocalPositionX(engine::SceneObject& node, float value);
    static void SetLocalPositionY(engine::SceneObject& node, float value);
    static void SetLocalPositionZ(engine::SceneObject& node, float value);
    // World rotation angles, in degrees.
    static void SetEulerAngleX(engine::SceneObject& node, float degrees);
    static void SetEulerAngleY(engine::SceneObject& node, float degrees);
    static void SetEulerAngleZ(engine::SceneObject& node, float degrees);
    static void SetLocalEulerAngleX(engine::SceneObject& node, float degrees);
    static void SetLocalEulerAngleY(engine::SceneObject& node, float degrees);
    static void SetLocalEulerAngleZ(engine::SceneObject& node, float degrees);
    static void SetLocalScaleX(engine::SceneObject& node, float value);
    static void SetLocalScaleY(engine::SceneObject& node, float value);
    static void SetLocalScaleZ(engine::SceneObject& node, float value);
    static void SetUniformLocalScale(engine::SceneObject& node, float scale);
    // Local position zero, rotation identity, scale (1, 1, 1).
    static void ResetLocal(engine::SceneObject& node);

    // The child at that name or path; else a new child of that name, reset.
    static engine::SceneObject& FindOrCreate(engine::SceneObject& node, std::string_view name);
    // The node or an active descendant (depth first) with exactly that name, or null.
    static engine::SceneObject* FindInAllChild(engine::SceneObject& node, std::string_view name);
    // The same for a name that merely contains name.
    static engine::SceneObject* FindInAllChildFuzzy(engine::SceneObject& node, std::string_view name);
    static void DestroyAllChildren(engine::SceneObject& node);

    // The screen point (pixels from the bottom-left) of the node's world position, through the main
    // camera; without one, world units are taken as screen pixels, as for screen-overlay canvases.
    static engine::Vec2 ScreenPos(const engine::SceneObject& node);
    // ScreenPos divided by the screen's width and height.
    static engine::Vec2 ScreenPosRate(const engine::SceneObject& node);

    // Sets the local scale to the reciprocal of the product of the ancestors' local scales, so the
    // object shows at scale 1 in the world however its parents are scaled; returns it. An ancestor
    // scaled to zero has no reciprocal: the scale is left as it is and a warning is logged.
    static engine::Vec3 CounteractLocalScale(engine::SceneObject& node);
    // `scale` divided by the local scale of every ancestor of the node.
    static engine::Vec3 CounteractLocalScaleRecursion(const engine::SceneObject& node, engine::Vec3 scale);

private:
    static void SetEulerAngle(engine::SceneObject& node, int axis, float degrees);
    template <class Match>
    static engine::SceneObject* FindFirst(engine::SceneObject& node, const Match& match);
};
