/*
 * Turns an image's settings into mesh geometry. The setters store a value and mark the vertices
 * dirty, and PopulateMesh reads the stored values to choose between a plain quad, a nine-part
 * slice, repeated tiles and a partial fill. Sliced and tiled drawing share SliceOf, which cuts the
 * rectangle and the texture into three columns and three rows. Partial fills either crop one quad
 * or build a triangle fan from a Sweep. The fan is worked out in the unit square and mapped to
 * rectangle and texture alike, so the two stay matched.
 */
#include "engine/gui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gui/LayoutRect.h"
#include "engine/layout/ReferenceFields.h"

// The texts stand for the values of the "type" and "fillMethod" fields, so changing one changes
// what a layout has to write.
ENGINE_ENUM_FIELD(engine::gui::ImageType, "ImageType", {"Simple", engine::gui::ImageType::Simple},
                  {"Sliced", engine::gui::ImageType::Sliced}, {"Tiled", engine::gui::ImageType::Tiled},
                  {"Filled", engine::gui::ImageType::Filled})
ENGINE_ENUM_FIELD(engine::gui::FillMethod, "FillMethod", {"Horizontal", engine::gui::FillMethod::Horizontal},
                  {"Vertical", engine::gui::FillMethod::Vertical}, {"Radial90", engine::gui::FillMethod::Radial90},
                  {"Radial180", engine::gui::FillMethod::Radial180}, {"Radial360", engine::gui::FillMethod::Radial360})

namespace engine::gui {
namespace {

// Angles are in degrees, measured counter-clockwise from the positive x axis, as atan2 gives them.
struct Sweep {
    Vec2 pivot;        // in the unit square of the rectangle
    float startDegrees;
    float spanDegrees;
    float direction;   // +1 counter-clockwise, -1 clockwise
};

// Where each origin's sweep turns, and from which edge a clockwise sweep starts. A
// counter-clockwise sweep of a corner or an edge starts from the other edge; around the centre it
// starts from the same side.
Sweep SweepOf(FillMethod method, int origin, bool clockwise) {
    // The double modulo brings negative origins into 0 to 3 as well, keeping the table lookups in
    // bounds: -1 becomes 3 and 5 becomes 1.
    int o = ((origin % 4) + 4) % 4;
    Sweep sweep{};
    sweep.direction = clockwise ? -1.0f : 1.0f;
    if (method == FillMethod::Radial90) {
        static constexpr Vec2 pivots[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float starts[] = {90, 0, -90, 180};
        sweep.pivot = pivots[o];
        sweep.spanDegrees = 90;
        // Both directions cover the same quarter. At origin 0 a clockwise sweep runs from 90 down
        // to 0, a counter-clockwise one from 0 up to 90.
        sweep.startDegrees = clockwise ? starts[o] : starts[o] - 90;
    } else if (method == FillMethod::Radial180) {
        static constexpr Vec2 pivots[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float starts[] = {180, 90, 0, -90};
        sweep.pivot = pivots[o];
        sweep.spanDegrees = 180;
        sweep.startDegrees = clockwise ? starts[o] : starts[o] - 180;
    } else {
        static constexpr float starts[] = {-90, 0, 90, 180};
        sweep.pivot = {0.5f, 0.5f};
        sweep.spanDegrees = 360;
        sweep.startDegrees = starts[o];
    }
    return sweep;
}

// Where a ray from a point of the unit square leaves it.
Vec2 BoundaryHit(Vec2 from, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    Vec2 d{std::cos(radians), std::sin(radians)};
    // The nearest side the ray is heading for gives the distance. From the centre at 45 degrees
    // both sides are about 0.707 away, so the hit is the corner (1, 1).
    float t = 1e30f;
    // Directions this close to zero count as parallel to the side. The cosine of 90 degrees comes
    // out as a tiny nonzero float, and from a pivot on the left edge it could otherwise give a
    // distance of 0 and leave the hit at the pivot.
    if (d.x > 1e-6f) t = std::min(t, (1 - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
    Vec2 hit = from + d * t;
    return {std::clamp(hit.x, 0.0f, 1.0f), std::clamp(hit.y, 0.0f, 1.0f)};
}

// Angle of a point from the sweep's start, in the sweep's direction, within [0, 360).
float SweptDegrees(const Sweep& sweep, Vec2 point) {
    Vec2 d = point - sweep.pivot;
    float degrees = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
    // fmod keeps the sign of its input, so a negative remainder needs a full turn added: a
    // clockwise sweep from -90 to a point at 0 gives -90, which becomes 270.
    float swept = std::fmod(sweep.direction * (degrees - sweep.startDegrees), 360.0f);
    return swept < 0 ? swept + 360 : swept;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    float clamped = std::clamp(amount, 0.0f, 1.0f);
    // An unchanged amount, compared after clamping, costs no mesh rebuild; setting 1.5 on a full
    // image does nothing.
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    LayoutRect* rect = Layout();
    if (!sprite_ || !rect) return;
    // With both anchors equal the parent's size no longer contributes, so the size delta set next
    // is the size itself.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite_->NativeSize());
}

// Shrinks the longer side to the sprite's proportions and shares out the freed space by the pivot.
// A 200 by 100 rectangle with a square sprite becomes 100 by 100, and with a pivot of 0.5 it moves
// 50 to the right. Sizes of zero or less return early, before any division by them.
Rect Image::DrawingRect() const {
    Rect rect = LocalRect();
    if (!preserveAspect_ || !sprite_) return rect;
    Vec2 native = sprite_->NativeSize();
    if (native.x <= 0 || native.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    Vec2 pivot = Layout()->Pivot();
    float spriteAspect = native.x / native.y;
    if (rect.width / rect.height > spriteAspect) {
        float width = rect.height * spriteAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        float height = rect.width / spriteAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

// A sliced image without a border and a tiled one without a sprite end in the last branch as a
// plain quad. Preserving the aspect takes effect through DrawingRect, so it applies to filled
// images and plain quads, while slices and tiles cover the whole local rectangle.
void Image::PopulateMesh(MeshBuilder& mesh) {
    Vec4 outer = sprite_ ? sprite_->OuterUv() : Vec4{0, 0, 1, 1};
    Rect uv = Rect::MinMax(outer.x, outer.y, outer.z, outer.w);
    Color32 color = ToColor32(GetColor());
    if (type_ == ImageType::Filled) {
        AddFilled(mesh, DrawingRect(), uv, color);
    } else if (type_ == ImageType::Sliced && sprite_ && sprite_->HasBorder()) {
        AddSliced(mesh, LocalRect(), uv, color);
    } else if (type_ == ImageType::Tiled && sprite_) {
        AddTiled(mesh, color);
    } else {
        AddQuad(mesh, DrawingRect(), uv, color);
    }
}

// Needs a sprite, which the callers check. Border components are left, bottom, right and top, in
// sprite pixels.
Image::NineSlice Image::SliceOf(Rect rect, Rect uv) const {
    Vec4 border = sprite_->Border();
    Rect pixels = sprite_->PixelRect();
    float unit = sprite_->UnitsPerPixel();
    // The border in the rectangle's units, shrunk evenly on an axis too short to hold it.
    auto fit = [](float low, float high, float room) {
        float total = low + high;
        // Borders of 30 and 10 in a width of 20 get a factor of 0.5 and become 15 and 5, leaving
        // the middle no width. The total is tested against zero so that a missing border never
        // divides by it.
        float k = total > room && total > 0 ? std::max(room, 0.0f) / total : 1.0f;
        return std::pair{low * k, high * k};
    };
    auto [left, right] = fit(border.x * unit, border.z * unit, rect.width);
    auto [bottom, top] = fit(border.y * unit, border.w * unit, rect.height);
    // Texture edges come from the unshrunk border, so a squeezed border still shows its whole
    // picture: 16 pixels of a 64 pixel sprite take a quarter of the texture width.
    auto u = [&](float pixelsIn) { return pixels.width > 0 ? uv.width * pixelsIn / pixels.width : 0.0f; };
    auto v = [&](float pixelsIn) { return pixels.height > 0 ? uv.height * pixelsIn / pixels.height : 0.0f; };
    return {{rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()},
            {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()},
            {uv.XMin(), uv.XMin() + u(border.x), uv.XMax() - u(border.z), uv.XMax()},
            {uv.YMin(), uv.YMin() + v(border.y), uv.YMax() - v(border.w), uv.YMax()}};
}

void Image::AddSliced(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color) const {
    NineSlice slice = SliceOf(rect, uv);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells without area are dropped, such as the column of a side with no border or a
            // middle used up by the borders.
            if (slice.xs[column + 1] <= slice.xs[column] || slice.ys[row + 1] <= slice.ys[row]) continue;
            AddQuad(mesh, Rect::MinMax(slice.xs[column], slice.ys[row], slice.xs[column + 1], slice.ys[row + 1]),
                    Rect::MinMax(slice.us[column], slice.vs[row], slice.us[column + 1], slice.vs[row + 1]), color);
        }
    }
}

std::array<Image::TiledPart, 9> Image::TiledParts() const {
    // The sprite's middle (all of it without a border) repeats at its native size over the middle
    // of the rectangle; a border's edges repeat along their length and its corners stay as they are.
    // A tile too small to see would make a mesh too big to draw: beyond the cap the tiles grow.
    constexpr float kMaxTiles = 4096;
    Rect rect = LocalRect();
    Vec4 outer = sprite_->OuterUv();
    Rect uv = Rect::MinMax(outer.x, outer.y, outer.z, outer.w);
    // Without a border the doubled outer edges make the first and last row and column empty, so
    // the middle part alone covers the rectangle and the loop below needs no special case.
    NineSlice slice = sprite_->HasBorder() ? SliceOf(rect, uv) : NineSlice{{rect.XMin(), rect.XMin(), rect.XMax(), rect.XMax()},
                                                                          {rect.YMin(), rect.YMin(), rect.YMax(), rect.YMax()},
                                                                          {uv.XMin(), uv.XMin(), uv.XMax(), uv.XMax()},
                                                                          {uv.YMin(), uv.YMin(), uv.YMax(), uv.YMax()}};
    Vec4 border = sprite_->Border();
    // A multiplier of 2 halves the repeated tile. The division relies on the multiplier being
    // above 0, as the setter and FieldFault demand; border widths come from SliceOf and do not
    // depend on it.
    float unit = sprite_->UnitsPerPixel() / pixelsPerUnitMultiplier_;
    Vec2 middle{(sprite_->PixelRect().width - border.x - border.z) * unit,
                (sprite_->PixelRect().height - border.y - border.w) * unit};
    std::array<TiledPart, 9> parts;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            TiledPart& part = parts[static_cast<std::size_t>(row * 3 + column)];
            part.cell = Rect::MinMax(slice.xs[column], slice.ys[row], slice.xs[column + 1], slice.ys[row + 1]);
            part.uv = Rect::MinMax(slice.us[column], slice.vs[row], slice.us[column + 1], slice.vs[row + 1]);
            // Only the middle column repeats across and only the middle row repeats upwards.
            // Corners get a tile as large as their cell and so come out as one quad.
            part.tile = {column == 1 ? middle.x : part.cell.width, row == 1 ? middle.y : part.cell.height};
            if (part.tile.x > 0 && part.tile.y > 0) {
                float count = std::ceil(part.cell.width / part.tile.x) * std::ceil(part.cell.height / part.tile.y);
                // Growing both sides by the square root divides the count by the excess: 128 by
                // 128 tiles are 16384, four times the cap, so the tile doubles and 64 by 64
                // remain.
                if (count > kMaxTiles) part.tile = part.tile * std::sqrt(count / kMaxTiles);
            } else {
                // A border that takes up the whole sprite leaves a middle of size 0. One tile over
                // the whole part replaces it, because AddTiled steps by the tile size and would
                // not advance with a step of 0.
                part.tile = {part.cell.width, part.cell.height};
            }
        }
    }
    return parts;
}

void Image::AddTiled(MeshBuilder& mesh, Color32 color) const {
    for (const TiledPart& part : TiledParts()) {
        const Rect& cell = part.cell;
        if (cell.width <= 0 || cell.height <= 0) continue;
        for (float y = cell.YMin(); y < cell.YMax(); y += part.tile.y) {
            float h = std::min(part.tile.y, cell.YMax() - y);
            for (float x = cell.XMin(); x < cell.XMax(); x += part.tile.x) {
                float w = std::min(part.tile.x, cell.XMax() - x);
                // The texture is cut in the same proportion as the tile. A cell 100 wide with
                // tiles of 30 gets three full quads and one 10 wide that shows a third of the
                // texture width.
                AddQuad(mesh, {x, y, w, h}, {part.uv.x, part.uv.y, part.uv.width * w / part.tile.x, part.uv.height * h / part.tile.y},
                        color);
            }
        }
    }
}

std::string Image::FieldFault() const {
    // The negated comparison also catches NaN, which a test for "0 or less" would let through.
    if (!(pixelsPerUnitMultiplier_ > 0)) return "the field \"pixelsPerUnitMultiplier\" takes a number above 0";
    return {};
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    if (!(multiplier > 0)) return;
    pixelsPerUnitMultiplier_ = multiplier;
    SetVerticesDirty();
}

void Image::AddFilled(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical) {
        AddRadial(mesh, rect, uv, color);
        return;
    }
    bool horizontal = fillMethod_ == FillMethod::Horizontal;
    // Unlike the radial methods, which wrap the origin, a linear fill treats each value other than
    // 1 as the left or bottom edge.
    bool fromFarEdge = fillOrigin_ == 1;
    // Cropping rectangle and texture by the same fraction uncovers the sprite instead of squeezing
    // it. At 0.25 from the right, a 200 wide rectangle keeps its last 50 and the texture its last
    // quarter.
    auto crop = [&](Rect r) {
        if (horizontal) {
            float width = r.width * fillAmount_;
            if (fromFarEdge) r.x += r.width - width;
            r.width = width;
        } else {
            float height = r.height * fillAmount_;
            if (fromFarEdge) r.y += r.height - height;
            r.height = height;
        }
        return r;
    };
    AddQuad(mesh, crop(rect), crop(uv), color);
}

// Builds a fan around the pivot whose rim follows the rectangle's boundary. A clockwise Radial360
// from the bottom at 0.25 sweeps 90 degrees: the rim runs from the bottom's middle through the
// bottom-left corner, 45 degrees in, to the left side's middle, giving two triangles.
void Image::AddRadial(MeshBuilder& mesh, Rect rect, Rect uv, Color32 color) const {
    Sweep sweep = SweepOf(fillMethod_, fillOrigin_, fillClockwise_);
    float swept = sweep.spanDegrees * fillAmount_;
    std::vector<std::pair<float, Vec2>> outline;
    outline.emplace_back(0.0f, BoundaryHit(sweep.pivot, sweep.startDegrees));
    static constexpr Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 corner : corners) {
        // A corner that is the pivot has no direction from it, and its angle would be meaningless.
        if (corner == sweep.pivot) continue;
        float degrees = SweptDegrees(sweep, corner);
        // The strict bounds leave out corners that coincide with the start or end point, which are
        // added separately.
        if (degrees > 0 && degrees < swept) outline.emplace_back(degrees, corner);
    }
    outline.emplace_back(swept, BoundaryHit(sweep.pivot, sweep.startDegrees + sweep.direction * swept));
    // Corners are visited in a fixed order, so sorting by swept angle is what makes neighbours in
    // the outline neighbours on the rim.
    std::sort(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto addVertex = [&](Vec2 unit) {
        Vec3 position{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height, 0};
        mesh.AddVertex(position, color, {uv.x + unit.x * uv.width, uv.y + unit.y * uv.height});
    };
    // Indices count from the vertices already in the mesh; rim point i, counted from 1, sits at
    // centre + i.
    auto centre = static_cast<std::uint32_t>(mesh.VertexCount());
    addVertex(sweep.pivot);
    for (const auto& point : outline) addVertex(point.second);
    for (std::uint32_t i = 1; i < outline.size(); ++i) {
        // Clockwise winding, like the quads: the sweep's direction decides the order.
        if (sweep.direction < 0) {
            mesh.AddTriangle(centre, centre + i, centre + i + 1);
        } else {
            mesh.AddTriangle(centre, centre + i + 1, centre + i);
        }
    }
}

// Binds the members directly rather than through the setters, so the multiplier's rule is checked
// separately in FieldFault.
void Image::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", &Image::sprite_);
    v.Field("type", &Image::type_);
    v.Field("fillMethod", &Image::fillMethod_);
    v.Field("fillAmount", &Image::fillAmount_);
    v.Field("fillOrigin", &Image::fillOrigin_);
    v.Field("fillClockwise", &Image::fillClockwise_);
    v.Field("preserveAspect", &Image::preserveAspect_);
    v.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

}  // namespace engine::gui
