/*
 * Hands out and takes back instances, using one index from template to list and another from
 * instance id to that same list, so Despawn needs no template.
 */
#include "ui/UIPool.h"

#include <stdexcept>

#include "engine/gui/Reparent.h"
#include "ui/IUIPoolBehaviour.h"

namespace VUI {

engine::SceneObject* UIPool::Spawn(const PrefabPtr& prefab) {
    if (!prefab) throw std::invalid_argument("UIPool.Spawn on \"" + Name() + "\": the template is missing");
    UIPoolObjList& list = _prefabToList.ListOf(prefab);
    engine::SceneObject* ins = list.Spawn(*prefab, Owner());
    _insToList[ins->Id()] = &list;
    ins->SetActive(true);
    for (IUIPoolBehaviour* behaviour : ins->GetComponents<IUIPoolBehaviour>()) behaviour->OnUISpawned();
    return ins;
}

void UIPool::Despawn(engine::SceneObject* ins, bool destroy) {
    if (!ins || ins->IsDestroying()) return;
    auto found = _insToList.find(ins->Id());
    if (found == _insToList.end()) return;
    found->second->Despawn(*ins, destroy);
    // Erased before the hooks run, so a second Despawn of the same instance, even from inside
    // OnUIDespawn, finds no record and returns.
    _insToList.erase(found);
    for (IUIPoolBehaviour* behaviour : ins->GetComponents<IUIPoolBehaviour>()) behaviour->OnUIDespawn();
    if (destroy) {
        ins->Destroy();
        return;
    }
    ins->SetActive(false);
    engine::gui::Reparent(*ins, &Owner(), true);
}

void UIPool::Clean(bool destroy) {
    _prefabToList.Clean(destroy);
    // Both indexes are emptied together; giving back an instance handed out before the clean is
    // then ignored.
    _insToList.clear();
}

}  // namespace VUI
