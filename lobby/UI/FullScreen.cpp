/*
 * Works out a rectangle in the game area's space, moves chosen sides in to the safe area, then
 * carries centre and size into the spaces the panel needs. It runs on enabling and on each
 * reported size change, and does nothing while a needed object is absent.
 */
#include "lobby/UI/FullScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutRect.h"
#include "lobby/UI/ScreenFit.h"

namespace UI {

namespace {
engine::Vec3 Point(engine::Vec2 v) { return {v.x, v.y, 0}; }
// A vector of one object's space in another's: the difference of two carried points.
engine::Vec2 CarryVector(engine::Vec2 v, const engine::Transform& from, const engine::Transform& to) {
    // Subtracting the carried origin cancels both objects' positions, so only rotation and scale
    // act on the vector.
    const engine::Vec3 a = to.InverseTransformPoint(from.TransformPoint({0, 0, 0}));
    const engine::Vec3 b = to.InverseTransformPoint(from.TransformPoint(Point(v)));
    return {b.x - a.x, b.y - a.y};
}
}  // namespace

void FullScreen::Fit() {
    const ScreenFit* fit = ScreenFit::Ins().Get();
    engine::SceneObject* parent = Owner().Parent();
    engine::gui::LayoutRect* self = engine::gui::LayoutRect::Of(Owner());
    engine::gui::LayoutRect* game = fit ? fit->GameArea.Get() : nullptr;
    // Setting the size below can call Fit again; fitting_ ends that inner call at once.
    if (!fit || !parent || !self || !game || fitting_) return;
    fitting_ = true;
    engine::gui::Rect area = game->LocalRect();
    if (const engine::gui::LayoutRect* safe = fit->SafeArea.Get()) {
        const engine::Vec3 scale = safe->Owner().GetTransform().LocalScale();
        const engine::Vec2 size{safe->LocalRect().width * scale.x, safe->LocalRect().height * scale.y};
        const engine::Vec2 centre = safe->AnchoredPosition();
        float left = area.XMin(), right = area.XMax(), bottom = area.YMin(), top = area.YMax();
        // A safe area centred at 10 and 1000 wide after scaling puts this edge at 10 - 500 = -490.
        if (!ExtendToLeft) left = centre.x - size.x / 2;
        if (!ExtendToRight) right = centre.x + size.x / 2;
        if (!ExtendToBottom) bottom = centre.y - size.y / 2;
        if (!ExtendToTop) top = centre.y + size.y / 2;
        area = engine::gui::Rect::MinMax(left, bottom, right, top);
    }
    const engine::Transform& from = game->Owner().GetTransform();
    const engine::Vec3 centre = from.TransformPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
    const engine::Vec3 local = parent->GetTransform().InverseTransformPoint(centre);
    self->SetAnchoredPosition({local.x, local.y});
    // Measured in the panel's own space, so its scale counts: at scale 2 a width of 1000 becomes
    // 500.
    self->SetSizeDelta(CarryVector({area.width, area.height}, from, Owner().GetTransform()));
    fitting_ = false;
}

}  // namespace UI
