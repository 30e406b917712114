/*
 * Turns a mesh, sprite or particle renderer into triangles and hands them to the rasterizer. Paint
 * picks the path by the renderer's runtime type; that path resolves the material into a tint, a
 * texture and a MaterialLook, packs the last two into a RasterState, and maps corners to frame
 * pixels. Nothing is carried from one call to the next except the pixels themselves. No depth is
 * passed on, so the order of the Paint calls decides what ends up on top.
 */
#include "engine/render/RendererPainter.h"

#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/gui/Material.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/Camera.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/ParticleRenderer.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/SpriteRenderer.h"
#include "engine/render/FrameMapping.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PremultipliedTextures.h"

namespace engine::render {

namespace {

constexpr std::string_view kColorProperty = "_Color";
constexpr std::string_view kTextureProperty = "_MainTex";

// White is the neutral value of Times, so a null material or one without the property leaves
// colours as they were.
gui::Color TintOf(const gui::Material* material) {
    return material && material->HasProperty(kColorProperty) ? material->GetColor(kColorProperty) : gui::Color::White();
}

gui::Color Times(gui::Color a, gui::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Rounds the edges, not the width and height, so two rectangles sharing an edge still share it
// afterwards. For example, edges 10.4 and 20.6 become 10 and 21.
PixelRect Whole(const gui::Rect& r) {
    auto round = [](float v) { return static_cast<int>(std::lround(v)); };
    return {round(r.XMin()), round(r.YMin()), round(r.XMax()), round(r.YMax())};
}

}  // namespace

void RendererPainter::Paint(gui::Renderer& renderer, const gui::Camera& camera) {
    if (auto* mesh = dynamic_cast<gui::MeshRenderer*>(&renderer)) {
        PaintMesh(*mesh, camera);
    } else if (auto* sprite = dynamic_cast<gui::SpriteRenderer*>(&renderer)) {
        PaintSprite(*sprite, camera);
    } else if (auto* particles = dynamic_cast<gui::ParticleRenderer*>(&renderer)) {
        PaintParticles(*particles, camera);
    }
}

void RendererPainter::PaintMesh(gui::MeshRenderer& renderer, const gui::Camera& camera) {
    const auto* filter = renderer.GetComponent<gui::MeshFilter>();
    if (!filter || !filter->GetMesh()) return;
    const gui::Mesh& mesh = *filter->GetMesh();
    std::shared_ptr<gui::Material> material = renderer.SharedMaterial();
    gui::Color tint = TintOf(material.get());
    std::shared_ptr<const gui::Texture> texture = material ? material->GetTexture(kTextureProperty) : nullptr;
    MaterialLook look = MaterialLook::Of(material.get());
    // The empty texel block leaves sampling free to use the whole texture. The local shared_ptr
    // holds the texture until the last triangle is drawn.
    RasterState state{rasterizer_.Bounds(), PremultipliedTextures::View(texture), nullptr, look.grey, {},
                      look.movesTexture, look.opaque, nullptr};
    FrameMapping map = FrameMapping::Of(renderer.Owner(), &camera, frame_.Height());
    const std::vector<Vec3>& positions = mesh.Vertices();
    const std::vector<gui::Color>& colors = mesh.Colors();
    const std::vector<Vec2>& uvs = mesh.Uv();
    // Colours and texture coordinates may be shorter than the positions: a missing colour becomes
    // the plain tint, a missing coordinate (0, 0). The position is read unchecked, so the caller
    // must have tested the index.
    auto corner = [&](std::uint32_t i) {
        Vec2 p = map(positions[i]);
        Vec2 uv = look.Uv(i < uvs.size() ? uvs[i] : Vec2{});
        gui::Color color = i < colors.size() ? Times(colors[i], tint) : tint;
        return RasterVertex{p.x, p.y, uv.x, uv.y, color};
    };
    const std::vector<std::uint32_t>& triangles = mesh.Triangles();
    // Writing i + 2 on the left avoids unsigned wrap-around on an empty list and drops an
    // incomplete last triangle: of 7 indices, 0 to 5 are used.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // One bad index skips only its own triangle. This has to come before corner, which indexes
        // the positions directly.
        if (triangles[i] >= positions.size() || triangles[i + 1] >= positions.size() || triangles[i + 2] >= positions.size())
            continue;
        rasterizer_.DrawTriangle(corner(triangles[i]), corner(triangles[i + 1]), corner(triangles[i + 2]), state);
    }
}

void RendererPainter::PaintParticles(gui::ParticleRenderer& renderer, const gui::Camera& camera) {
    const auto* system = renderer.GetComponent<gui::ParticleSystem>();
    if (!system || system->Particles().empty()) return;
    std::shared_ptr<gui::Material> material = renderer.SharedMaterial();
    std::shared_ptr<const gui::Texture> texture = material ? material->GetTexture(kTextureProperty) : nullptr;
    MaterialLook look = MaterialLook::Of(material.get());
    RasterState state{rasterizer_.Bounds(), PremultipliedTextures::View(texture), nullptr, look.grey, {},
                      look.movesTexture, look.opaque, nullptr};
    gui::Color tint = TintOf(material.get());
    const bool world = system->Space() == gui::SimulationSpace::World;
    const FrameMapping local = FrameMapping::Of(renderer.Owner(), &camera, frame_.Height());
    const float height = static_cast<float>(frame_.Height());
    // World-space particles bypass the mapping built from the renderer's owner and go straight
    // through the camera. The screen point counts y upwards and the frame downwards, hence the
    // flip: y 100 in a frame 600 high becomes 500.
    auto toFrame = [&](Vec3 p) {
        if (!world) return local(p);
        Vec2 screen = gui::WorldToScreenPoint(&camera, p);
        return Vec2{screen.x, height - screen.y};
    };
    // Every particle gets the same size, as a square centred on its position: size 2 puts the
    // corners 1 unit away on x and y. The offset is added before mapping, in the particles' own
    // space.
    const float half = system->StartSize() / 2;
    for (const gui::Particle& particle : system->Particles()) {
        gui::Color color = Times(system->ColorOf(particle), tint);
        auto corner = [&](float dx, float dy, float u, float v) {
            Vec2 f = toFrame(particle.position + Vec3{dx, dy, 0});
            Vec2 uv = look.Uv({u, v});
            return RasterVertex{f.x, f.y, uv.x, uv.y, color};
        };
        RasterVertex bl = corner(-half, -half, 0, 0), tl = corner(-half, half, 0, 1), tr = corner(half, half, 1, 1),
                     br = corner(half, -half, 1, 0);
        // Both triangles share the diagonal from bl to tr. The rasterizer gives a pixel centre on
        // it to just one of them, so translucent particles are not blended twice there.
        rasterizer_.DrawTriangle(bl, tl, tr, state);
        rasterizer_.DrawTriangle(tr, br, bl, state);
    }
}

void RendererPainter::PaintSprite(gui::SpriteRenderer& renderer, const gui::Camera& camera) {
    const std::shared_ptr<gui::Sprite>& sprite = renderer.GetSprite();
    if (!sprite) return;
    std::shared_ptr<gui::Material> material = renderer.SharedMaterial();
    std::shared_ptr<const gui::Texture> texture = sprite->GetTexture();
    // Keeps sampling within the sprite's part of its texture; when the look moves the texture,
    // wrapping also happens around this block.
    PixelRect texels = Whole(sprite->PixelRect());
    // The block describes the sprite's own texture, so it is cleared when the placeholder takes
    // that texture's place.
    if (!texture) {
        texture = PlaceholderArt::For(*sprite);
        texels = {};
    }
    MaterialLook look = MaterialLook::Of(material.get());
    RasterState state{rasterizer_.Bounds(), PremultipliedTextures::View(texture), nullptr, look.grey, texels,
                      look.movesTexture, look.opaque, nullptr};
    // A pixels-per-unit of zero or less falls back to one unit per pixel, which also avoids
    // dividing by zero. At 100, a sprite of 64 by 32 pixels measures 0.64 by 0.32 units.
    float unitsPerPixel = sprite->PixelsPerUnit() > 0 ? 1 / sprite->PixelsPerUnit() : 1;
    Vec2 size = sprite->PixelRect().Size() * unitsPerPixel;
    // The pivot is a fraction of the size and lands on the local origin: pivot 0.5 with width 0.64
    // gives a left edge of -0.32.
    float left = -sprite->Pivot().x * size.x;
    float bottom = -sprite->Pivot().y * size.y;
    gui::Vec4 uv = sprite->OuterUv();
    gui::Color color = Times(renderer.GetColor(), TintOf(material.get()));
    FrameMapping map = FrameMapping::Of(renderer.Owner(), &camera, frame_.Height());
    // Here x and y run from 0 to 1 across the sprite, while u and v come from the outer
    // coordinates: x and y of that vector for bottom left, z and w for top right.
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = map(Vec2{left + x * size.x, bottom + y * size.y});
        Vec2 uv = look.Uv({u, v});
        return RasterVertex{p.x, p.y, uv.x, uv.y, color};
    };
    RasterVertex bl = corner(0, 0, uv.x, uv.y), tl = corner(0, 1, uv.x, uv.w), tr = corner(1, 1, uv.z, uv.w),
                 br = corner(1, 0, uv.z, uv.y);
    rasterizer_.DrawTriangle(bl, tl, tr, state);
    rasterizer_.DrawTriangle(tr, br, bl, state);
}

}  // namespace engine::render
