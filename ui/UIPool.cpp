#include "ui/UIPool.h"

#include <stdexcept>

#include "engine/gui/Reparent.h"
#include "ui/IUIPoolBehaviour.h"

namespace VUI {

engine::SceneObject* UIPool::Spawn(const PrefabPtr& prefab) {
    if (!prefab) throw std::invalid_argument("UIPool.Spawn on \"" + Name() + "\": the template is missing");
    PrefabList& entry = _prefabToList[prefab.get()];
    if (!entry.list) entry = {prefab, std::make_unique<UIPoolObjList>()};
    engine::SceneObject* ins = entry.list->Spawn(*prefab, Owner());
    _insToList[ins->Id()] = entry.list.get();
    ins->SetActive(true);
    for (IUIPoolBehaviour* behaviour : ins->GetComponents<IUIPoolBehaviour>()) behaviour->OnUISpawned();
    return ins;
}

void UIPool::Despawn(engine::SceneObject* ins, bool destroy) {
    if (!ins || ins->IsDestroying()) return;
    auto found = _insToList.find(ins->Id());
    if (found == _insToList.end()) return;
    found->second->Despawn(*ins, destroy);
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
    for (auto& [prefab, entry] : _prefabToList) entry.list->Clean(destroy);
    _prefabToList.clear();
    _insToList.clear();
}

}  // namespace VUI
