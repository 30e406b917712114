#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "ui/UITweener.h"

// Moves, turns and scales its own object from the placement of node `from` to that of node `to`:
// world position and local scale on straight lines (unclamped), world rotation along the shortest
// arc (clamped). Without `from` it starts from its own placement at its first update. With
// parentWhenFinished, `to` becomes its parent (keeping its world placement) when it finishes.
// Nothing happens while `to` is none.
class TweenTransform : public UITweener {
public:
    engine::Handle<engine::SceneObject> from;
    engine::Handle<engine::SceneObject> to;
    bool parentWhenFinished = false;

    static TweenTransform* Begin(engine::SceneObject& object, float duration, engine::SceneObject* from,
                                 engine::SceneObject* to);
    static TweenTransform* Begin(engine::SceneObject& object, float duration, engine::SceneObject* to) {
        return Begin(object, duration, nullptr, to);
    }

protected:
    using UITweener::OnUpdate;
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool mCaptured = false;
    engine::Vec3 mPos;
    engine::Vec3 mRot;
    engine::Vec3 mScale{1, 1, 1};
};
