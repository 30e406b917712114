/*
 * Tracks the instances of one template, preferring a waiting one and instantiating only when none
 * is left.
 */
#include "ui/UIPoolObjList.h"

namespace VUI {

engine::SceneObject* UIPoolObjList::Spawn(const engine::layout::Template& prefab, engine::SceneObject& parent) {
    engine::SceneObject* ins = instances_.TakeWaiting(prefab);
    if (!ins) ins = prefab.Instantiate(&parent);
    instances_.HandOut(*ins);
    return ins;
}

// TakeBack is told whether to keep the instance, hence the negation; UIPool::Despawn does the
// destroying itself.
void UIPoolObjList::Despawn(engine::SceneObject& ins, bool destroy) { instances_.TakeBack(ins, !destroy); }

void UIPoolObjList::Clean(bool destroy) { instances_.Clean(destroy); }

}  // namespace VUI
