/*
 * Replaces a quad with two four-sided halves that meet along a slanted line, leaving two opposite
 * corners out. The whole shape takes the first vertex's colour, so a gradient across the quad is
 * not kept.
 */
#include "ui/mesh/BrisolClipEffect.h"

#include "engine/gui/MeshBuilder.h"
#include "ui/mesh/SimpleQuadStream.h"

void BrisolClipEffect::ModifyMesh(engine::gui::MeshBuilder& mesh) {
    if (!SimpleQuadStream(*this, mesh, list)) return;
    const engine::gui::Color32 c = list[0].color;
    const engine::Vec3 origin = list[0].position;
    const float x0 = origin.x;
    const float y0 = origin.y;
    // Entry 2 of the stream is the corner opposite entry 0, so the two together give size and
    // texture range.
    const float w = list[2].position.x - x0;
    const float h = list[2].position.y - y0;
    const engine::Vec2 uvMin = list[0].uv0;
    const engine::Vec2 uvMax = list[2].uv0;
    const float hu = (uvMax.x - uvMin.x) / half;
    const float hv = (uvMax.y - uvMin.y) / half;
    const float uc = uvMin.x + hu;
    const float vc = uvMin.y + hv;

    mesh.Clear();
    // Texture offsets run from the centre in half-ranges: -0.5 of a half is a quarter of the
    // range, matching sort, so both must change together.
    mesh.AddVertex({x0, y0 + h * sort, 0}, c, {uc - hu, vc - hv * 0.5f});
    mesh.AddVertex({x0, y0 + h, 0}, c, {uc - hu, vc + hv});
    mesh.AddVertex({x0 + w * longer, y0 + h, 0}, c, {uc + hu * 0.5f, vc + hv});
    mesh.AddVertex({x0 + w * sort, y0, 0}, c, {uc - hu * 0.5f, vc - hv});
    mesh.AddVertex({x0 + w * longer, y0 + h, 0}, c, {uc + hu * 0.5f, vc + hv});
    mesh.AddVertex({x0 + w, y0 + h * longer, 0}, c, {uc + hu, vc + hv * 0.5f});
    mesh.AddVertex({x0 + w, y0, 0}, c, {uc + hu, vc - hv});
    mesh.AddVertex({x0 + w * sort, y0, 0}, c, {uc - hu * 0.5f, vc - hv});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    mesh.AddTriangle(4, 5, 6);
    mesh.AddTriangle(6, 7, 4);
}
