#pragma once

#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"

namespace engine::gui {
class Camera;
class MeshRenderer;
class ParticleRenderer;
class Renderer;
class SpriteRenderer;
}  // namespace engine::gui

namespace engine::render {

// Draws the renderers of the world through a camera: a mesh renderer's mesh (from the mesh filter on
// its object) with its vertex colours and texture coordinates, a sprite renderer's sprite centred on
// its pivot at its pixels per unit (a placeholder for a sprite without pixels), a particle renderer's
// particles (see ParticleRenderer). The first two are tinted by
// their material's "_Color" and a mesh samples its material's "_MainTex", moved and scaled as the
// material says (wrapping around the texture or sprite then); a grey material draws them in
// greyscale, an opaque one without blending. Other renderers draw nothing.
class RendererPainter {
public:
    explicit RendererPainter(FrameBuffer& frame) : frame_(frame), rasterizer_(frame) {}

    void Paint(gui::Renderer& renderer, const gui::Camera& camera);

private:
    void PaintMesh(gui::MeshRenderer& renderer, const gui::Camera& camera);
    void PaintSprite(gui::SpriteRenderer& renderer, const gui::Camera& camera);
    void PaintParticles(gui::ParticleRenderer& renderer, const gui::Camera& camera);

    FrameBuffer& frame_;
    Rasterizer rasterizer_;
};

}  // namespace engine::render
