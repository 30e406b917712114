/*
 * Shifts the six vertices of a quad's two triangles and writes them back as a stream. Top-right
 * and bottom-left occur twice, and both copies need the same offset or the triangles would come
 * apart.
 */
#include "ui/mesh/ClipImageByMoveVert.h"

#include "engine/gui/MeshBuilder.h"
#include "ui/mesh/SimpleQuadStream.h"

namespace {

void Move(engine::gui::UiVertex& vertex, engine::Vec2 offset) {
    vertex.position = vertex.position + engine::Vec3{offset.x, offset.y, 0};
}

}  // namespace

void ClipImageByMoveVert::ModifyMesh(engine::gui::MeshBuilder& mesh) {
    if (!SimpleQuadStream(*this, mesh, list)) return;
    // The stream runs bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
    Move(list[0], LB);
    Move(list[1], LT);
    Move(list[2], RT);
    Move(list[3], RT);
    Move(list[4], RB);
    Move(list[5], LB);
    mesh.Clear();
    mesh.AddTriangleStream(list);
}
