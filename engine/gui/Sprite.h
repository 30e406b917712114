#pragma once

#include <memory>
#include <string>

#include "engine/core/Vec.h"
#include "engine/gui/Rect.h"
#include "engine/gui/Texture.h"
#include "engine/gui/VecMath.h"

namespace engine::gui {

// A named part of a texture, in pixels. A sprite without a texture stands for a picture of its
// rectangle's size that nothing has loaded pixels for.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100)
        : name_(std::move(name)), texture_(std::move(texture)), pixelRect_(pixelRect), pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit) {}

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect PixelRect() const { return pixelRect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The size a UI image shows it at natively: its pixels at 100 pixels per unit.
    Vec2 NativeSize() const {
        float k = pixelsPerUnit_ > 0 ? 100 / pixelsPerUnit_ : 1;
        return pixelRect_.Size() * k;
    }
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
};

}  // namespace engine::gui
