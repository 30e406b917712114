#pragma once

#include <memory>
#include <string>

#include "engine/core/Vec.h"
#include "engine/gui/Rect.h"
#include "engine/gui/Texture.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {

// A named part of a texture, in pixels. A sprite without a texture stands for a picture of its
// rectangle's size that nothing has loaded pixels for. Its border (left, bottom, right, top, in
// pixels) marks the edges a sliced image keeps unstretched.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100, Vec4 border = {})
        : name_(std::move(name)), texture_(std::move(texture)), pixelRect_(pixelRect), pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit), border_(border) {}

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect PixelRect() const { return pixelRect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vec4 Border() const { return border_; }
    bool HasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }
    // The size a UI image shows it at natively: its pixels at 100 pixels per unit.
    Vec2 NativeSize() const { return pixelRect_.Size() * UnitsPerPixel(); }
    // UI units per pixel of the sprite: 1 at 100 pixels per unit.
    float UnitsPerPixel() const { return pixelsPerUnit_ > 0 ? 100 / pixelsPerUnit_ : 1; }
    // Texture coordinates of the rectangle: (uMin, vMin, uMax, vMax); the whole texture without one.
    Vec4 OuterUv() const {
        if (!texture_) return {0, 0, 1, 1};
        float w = static_cast<float>(texture_->Width());
        float h = static_cast<float>(texture_->Height());
        return {pixelRect_.XMin() / w, pixelRect_.YMin() / h, pixelRect_.XMax() / w, pixelRect_.YMax() / h};
    }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect pixelRect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    Vec4 border_;
};

}  // namespace engine::gui
