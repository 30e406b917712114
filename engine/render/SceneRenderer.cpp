/*
 * Draws one frame of the world and its canvases. The caches are trimmed and the stencil cleared,
 * then the batches of DrawList are painted in the order they come. A batch with a renderer goes to
 * RendererPainter with its camera, and any other has its items painted one by one by
 * GraphicPainter.
 */
#include "engine/render/SceneRenderer.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Renderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/GraphicPainter.h"
#include "engine/render/PremultipliedTextures.h"
#include "engine/render/RendererPainter.h"
#include "engine/render/TextLayoutCache.h"

namespace engine::render {

namespace {

// A drawing step that throws is logged with its object's name and the frame goes on.
template <class Step>
void Guarded(const std::string& name, Step&& step) {
    // Only std::exception and its descendants stop here; anything else thrown leaves Render and
    // ends the frame.
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("Error while drawing \"" + name + "\": " + error.what());
    }
}

}  // namespace

void SceneRenderer::Render(FrameBuffer& frame) {
    // Laid-out texts hold bare pointers to glyphs, so glyphs are trimmed before painting and not
    // between a layout and its drawing.
    Fonts::TrimGlyphs();
    PremultipliedTextures::Trim();
    frame.ClearStencil();
    TextLayoutCache::Trim();
    GraphicPainter graphics(frame);
    RendererPainter renderers(frame);
    for (const DrawBatch* batch : DrawList::Collect(frame.Width(), frame.Height())) {
        if (batch->renderer) {
            Guarded(batch->renderer->Name(), [&] { renderers.Paint(*batch->renderer, *batch->camera); });
            continue;
        }
        for (const DrawItem& item : batch->items)
            Guarded(item.graphic->Name(), [&] { graphics.Paint(item, batch->camera); });
    }
}

}  // namespace engine::render
