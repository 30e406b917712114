/*
 * Fades a canvas group by writing an interpolated alpha to it, through a cached lookup that
 * creates the group when none is found.
 */
#include "ui/TweenCanvasGroupAlpha.h"

#include <algorithm>

// Even reading the alpha can add a component to the object, since value() comes through here too.
engine::gui::CanvasGroup& TweenCanvasGroupAlpha::Target() {
    if (engine::gui::CanvasGroup* group = mGroup.Get()) return *group;
    engine::gui::CanvasGroup* group = GetComponent<engine::gui::CanvasGroup>();
    if (!group) group = GetComponentInChildren<engine::gui::CanvasGroup>();
    if (!group) group = Owner().AddComponent<engine::gui::CanvasGroup>();
    mGroup = group;
    return *group;
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool) {
    SetValue(from + (to - from) * std::clamp(factor, 0.0f, 1.0f));
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(engine::SceneObject& object, float duration, float alpha) {
    return BeginTo<TweenCanvasGroupAlpha>(object, duration, alpha);
}
