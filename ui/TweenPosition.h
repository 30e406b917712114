#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vec.h"
#include "engine/gui/LayoutRect.h"
#include "ui/UITweener.h"

// Tweens a position of its object: the world position when worldSpace; else the local position when
// notMivo (an object without a layout rectangle); else the layout rectangle's anchored position,
// whose third component reads as 0 and is dropped on writing.
class TweenPosition : public UITweener {
public:
    engine::Vec3 from;
    engine::Vec3 to;
    bool worldSpace = false;
    // Set at creation when the object has no layout rectangle, and whenever one is looked for and
    // not found.
    bool notMivo = false;

    engine::Vec3 value();
    void SetValue(engine::Vec3 position);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    static engine::Vec3 V2toV3(engine::Vec2 v) { return {v.x, v.y, 0}; }
    static engine::Vec2 V3toV2(engine::Vec3 v) { return {v.x, v.y}; }

    // From the current position, read in the space the tween had before the call, to `pos`; then
    // the tween works in world space when isWorldSpace, else locally.
    static TweenPosition* Begin(engine::SceneObject& object, float duration, engine::Vec3 pos,
                                bool isWorldSpace = false);

protected:
    using UITweener::OnUpdate;
    // Unclamped: overshooting eases carry the object past `to`.
    void OnUpdate(float factor, bool isFinished) override;
    void OnCreate() override;

private:
    engine::gui::LayoutRect* Layout();

    engine::Handle<engine::gui::LayoutRect> mRect;
};
