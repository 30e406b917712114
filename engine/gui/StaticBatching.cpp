/*
 * Remembers only the roots that were combined and answers queries by walking up the parents. An
 * object placed under a combined root later therefore counts as combined too.
 */
#include "engine/gui/StaticBatching.h"

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"

namespace engine::gui {
namespace {

std::vector<Handle<SceneObject>> combinedRoots;

void ResetBatching() { combinedRoots.clear(); }
StaticReset resetBatching{&ResetBatching};

bool IsCombinedRoot(const SceneObject& object) {
    return std::ranges::any_of(combinedRoots, [&object](const Handle<SceneObject>& h) { return h.Get() == &object; });
}

}  // namespace

void StaticBatching::Combine(SceneObject& root) {
    // Handles whose object is gone are dropped here, so the list does not keep growing as
    // hierarchies come and go.
    std::erase_if(combinedRoots, [](const Handle<SceneObject>& h) { return !h; });
    if (!IsCombinedRoot(root)) combinedRoots.emplace_back(&root);
}

bool StaticBatching::IsCombined(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (IsCombinedRoot(*o)) return true;
    return false;
}

}  // namespace engine::gui
