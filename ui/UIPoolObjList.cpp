#include "ui/UIPoolObjList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace VUI {

engine::SceneObject* UIPoolObjList::Spawn(const engine::layout::Template& prefab, engine::SceneObject& parent) {
    engine::SceneObject* ins = nullptr;
    while (!ins && !_despawned.empty()) {
        ins = _despawned.front().Get();
        _despawned.pop_front();
        if (!ins)
            engine::Log::Error("生成物体:" + prefab.RootName() + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    if (!ins) ins = prefab.Instantiate(&parent);
    _spawned.emplace_back(ins);
    return ins;
}

void UIPoolObjList::Despawn(engine::SceneObject& ins, bool destroy) {
    const engine::ObjectId id = ins.Id();
    std::erase_if(_spawned, [id](const engine::Handle<engine::SceneObject>& h) { return h.Id() == id; });
    if (!destroy) _despawned.emplace_back(&ins);
}

void UIPoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (const auto& h : _spawned)
            if (engine::SceneObject* ins = h.Get()) ins->Destroy();
        for (const auto& h : _despawned)
            if (engine::SceneObject* ins = h.Get()) ins->Destroy();
    }
    _spawned.clear();
    _despawned.clear();
}

}  // namespace VUI
