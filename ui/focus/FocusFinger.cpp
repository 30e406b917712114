/*
 * Moves the cursor graphic each frame to the focus position of the element last given to SetData,
 * jumping once when its UseLerpEffect is false and gliding afterwards.
 */
#include "ui/focus/FocusFinger.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/LayoutRect.h"

void FocusFinger::SetData(ZOdirid::Focus::FocusItem* item) {
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    _item = item;
}

void FocusFinger::SetPositionDir(engine::Vec2 pos) {
    if (engine::gui::LayoutRect* content = traContent.Get()) content->GetTransform().SetPosition({pos.x, pos.y, 0});
}

void FocusFinger::OnUpdate() {
    ZOdirid::Focus::FocusItem* item = _item.Get();
    engine::gui::LayoutRect* content = traContent.Get();
    if (!item || !content) return;
    engine::Transform& cursor = content->GetTransform();
    const engine::Vec3 target = item->GetFocusPos(false);
    if (!item->UseLerpEffect) {
        cursor.SetPosition(target);
        item->UseLerpEffect = true;
        return;
    }
    // At 60 frames per second t is about 0.25, a quarter of the remaining way; the cap at 1
    // prevents overshooting after a long frame.
    const float t = std::min(engine::Time::UnscaledDeltaTime() * 15, 1.0f);
    const engine::Vec3 from = cursor.Position();
    cursor.SetPosition({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t, 0});
}
