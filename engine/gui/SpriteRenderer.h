#pragma once

#include <memory>

#include "engine/gui/Color.h"
#include "engine/gui/Renderer.h"
#include "engine/gui/Sprite.h"
#include "engine/layout/ReferenceFields.h"

namespace engine::gui {

// Draws a sprite in the world at its object's placement, tinted by a colour.
class SpriteRenderer : public Renderer {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        Renderer::Fields(v);
        v.Field("sprite", &SpriteRenderer::sprite_);
        v.Field("color", &SpriteRenderer::color_);
    }

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
};

}  // namespace engine::gui
