#include "ui/utility/PoolObjList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/WorldRotation.h"

namespace OrloUtility {
namespace {

void Place(engine::SceneObject& ins, engine::Vec3 position, engine::Quaternion rotation) {
    ins.GetTransform().SetPosition(position);
    engine::SetWorldRotation(ins, rotation);
}

bool Alive(const engine::SceneObject* ins) { return ins && !ins->IsDestroying(); }

}  // namespace

engine::SceneObject* PoolObjList::Spawn(const engine::layout::Template& prefab, engine::Vec3 position,
                                        engine::Quaternion rotation) {
    engine::SceneObject* ins = nullptr;
    while (!ins && !_despawned.empty()) {
        engine::SceneObject* waiting = _despawned.front().Get();
        _despawned.pop_front();
        if (Alive(waiting))
            ins = waiting;
        else
            engine::Log::Error("生成物体:" + prefab.RootName() + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    if (!ins) ins = prefab.Instantiate();
    Place(*ins, position, rotation);
    _spawned.emplace_back(ins);
    return ins;
}

void PoolObjList::Despawn(engine::SceneObject& ins) {
    const engine::ObjectId id = ins.Id();
    std::erase_if(_spawned, [id](const engine::Handle<engine::SceneObject>& h) { return h.Id() == id; });
    if (std::ranges::none_of(_despawned, [id](const engine::Handle<engine::SceneObject>& h) { return h.Id() == id; }))
        _despawned.emplace_back(&ins);
    ins.SetActive(false);
}

void PoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (const auto& h : _spawned)
            if (engine::SceneObject* ins = h.Get()) ins->Destroy();
        for (const auto& h : _despawned)
            if (engine::SceneObject* ins = h.Get()) ins->Destroy();
    }
    _spawned.clear();
    _despawned.clear();
}

}  // namespace OrloUtility
