#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec.h"
#include "engine/gui/Rect.h"

namespace engine {
class SceneObject;
}
namespace engine::gui {
class Camera;
class Material;
class Mesh;
}  // namespace engine::gui

namespace ZOdirid {

// Covers a camera's whole view except a rectangular hole with a mesh of its own: a frame of eight
// triangles between the view's corners and the hole's, drawn with a material of the scene. The
// view is measured once, before the first frame; until the first Set the frame has no area.
class QuadMask : public engine::Behaviour {
public:
    engine::Handle<engine::gui::Camera> Camera;  // when unset, the camera on its own object
    std::shared_ptr<engine::gui::Material> Material;
    bool UseCameraZ = true;  // place the object on the camera's near plane (it is the camera's child)
    // The hole in the mask's plane: world units from the object's position, (x, y) its bottom-left.
    engine::gui::Rect rect;
    std::shared_ptr<engine::gui::Mesh> mesh;
    // Bottom-left, top-left, top-right, bottom-right of the view, then the same of the hole.
    std::array<engine::Vec3, 8> verts{};
    engine::Vec2 cornerScreen;  // the view's size in world units at the near plane
    float screenRate = 0;       // screen pixels per world unit

    // Moves the hole over a rectangle of screen pixels (origin bottom-left).
    void Set(engine::gui::Rect screenRect);
    // A hole of wh screen pixels centred on the screen point of the world position.
    void SetByWorld(engine::Vec3 worldPos, engine::Vec2 wh);
    // Writes the hole's vertices from rect.
    void UpdateMesh();

    // The corners of the camera's view at a distance in front of it (bottom-left, top-left,
    // top-right, bottom-right), in the world or in relativeTo's local space. The result is one
    // buffer shared by every call.
    static const std::array<engine::Vec3, 4>& GetWorldCorners(const engine::gui::Camera& cam, float depth,
                                                              const engine::SceneObject* relativeTo);
    // The screen's width and height in pixels.
    static engine::Vec2 screenSize();

protected:
    void OnStart() override;

private:
    void BuildMesh();

    inline static std::array<engine::Vec3, 4> mSides{};
};

}  // namespace ZOdirid
