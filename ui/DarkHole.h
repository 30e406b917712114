#pragma once

#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/Rect.h"
#include "engine/core/TypeNames.h"

namespace Game {

// Dims the whole view of one camera except for one rectangular hole, with a mesh one world unit
// beyond the camera's near plane (the object is a child of the camera): vertices 0 to 3 are the
// view's corners (top-right, top-left, bottom-right, bottom-left), 4 to 7 and again 8 to 11 the
// hole's (top-right, top-left, bottom-left, bottom-right). The scene supplies the mesh with its
// triangles, the material and the renderer; this writes vertex positions and colours only.
class DarkHole : public engine::Behaviour {
public:
    using RequiredSibling = engine::gui::MeshFilter;
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The last overlay created; reads as null once it is gone.
    static engine::Handle<DarkHole> ins();

    // The hole in the overlay's plane: world units from the overlay's position, (x, y) its
    // bottom-left corner.
    engine::gui::Rect rect;
    std::shared_ptr<engine::gui::Mesh> mesh;
    std::vector<engine::Vec3> verts;
    // The view's width and height at the overlay's depth, in world units.
    engine::Vec2 cornerScreen;
    // Screen pixels per world unit.
    float screenRate = 0;
    float Alpha = 0.5f;
    engine::Handle<engine::gui::Camera> cam;

    // Lays the overlay over the camera's current view and puts the hole over a rectangle of screen
    // pixels (origin at the bottom-left, (x, y) its bottom-left corner).
    void Set(engine::gui::Rect screenRect);
    // A hole of `wh` screen pixels centred on the screen point of a world position.
    void SetByWorld(engine::Vec3 worldPos, engine::Vec2 wh);
    // Writes the hole's vertices from `rect` and colours every vertex white with `Alpha`.
    void UpdateMesh();

protected:
    void OnCreate() override;
    void OnStart() override { StartUp(); }

private:
    // Places the overlay and writes the view's corners and the colours; false (with an error
    // logged) without a camera or a mesh.
    bool StartUp();
    void WriteColors();
};

}  // namespace Game

FK_TYPE_NAME(Game::DarkHole, "Game.DarkHole")
