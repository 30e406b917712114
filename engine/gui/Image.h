#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Sprite.h"

namespace engine::gui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left,
// 1 top-left, 2 top-right, 3 bottom-right; Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360
// 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A graphic showing a sprite (or a plain rectangle without one), optionally filled only in part:
// a bar growing from an edge or a wedge sweeping around a corner, an edge or the centre. A sliced
// image of a sprite with a border keeps the border's edges and corners at their size and stretches
// the middle (the border shrinks evenly when the rectangle is too small for it); without a border it
// is stretched like a simple one. A tiled image repeats the sprite (its middle, with a border) at its
// native size over the rectangle, cutting the last tiles short.
class Image : public Graphic {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // In [0, 1]; a value outside is clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    // Keeps the sprite's proportions inside the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);

    // Collapses the anchors to their minimum and sizes the rectangle to the sprite's native size;
    // nothing without a sprite or a layout rectangle.
    void SetNativeSize();

    // Tiled images: sprite pixels per tile pixel at native size; above 0 (other values are ignored).
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // A layout file's multiplier must be above 0.
    std::string FieldFault() const;

    // A part of a tiled image over which one tile repeats from the part's bottom-left corner: the
    // part, the texture coordinates of a whole tile and the tile's size (the part's own where
    // nothing repeats). A part without area has nothing to draw.
    struct TiledPart {
        Rect cell;
        Rect uv;
        Vec2 tile;
    };
    // The nine parts of a tiled image with a sprite, as its mesh tiles them (corners, edges, middle).
    std::array<TiledPart, 9> TiledParts() const;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    Rect DrawingRect() const;
    void AddFilled(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color) const;
    // The column and row edges of a sprite with a border laid over a rectangle, and their coordinates.
    struct NineSlice {
        float xs[4], ys[4], us[4], vs[4];
    };
    NineSlice SliceOf(Rect rect, Rect uv) const;
    void AddSliced(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color) const;
    void AddTiled(MeshBuilder& mesh, Color32 color) const;
    void AddRadial(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine::gui
