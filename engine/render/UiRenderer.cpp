/*
 * Paints the canvases of the running engine onto a frame. Glyphs and premultiplied textures are
 * trimmed first, and then the items of each batch are painted in the order DrawList gives them,
 * with the batch's camera.
 */
#include "engine/render/UiRenderer.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/gui/Graphic.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/GraphicPainter.h"
#include "engine/render/PremultipliedTextures.h"

namespace engine::render {

void UiRenderer::Render(FrameBuffer& frame) {
    Fonts::TrimGlyphs();
    PremultipliedTextures::Trim();
    GraphicPainter painter(frame);
    for (const CanvasBatch& batch : DrawList::Collect(frame.Width(), frame.Height()))
        for (const DrawItem& item : batch.items) {
            // Caught per item, so a graphic that throws does not keep the following ones from
            // being drawn.
            try {
                painter.Paint(item, batch.camera);
            } catch (const std::exception& error) {
                Log::Error("Error while drawing \"" + item.graphic->Name() + "\": " + error.what());
            }
        }
}

}  // namespace engine::render
