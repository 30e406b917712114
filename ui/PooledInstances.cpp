/*
 * Tracks instances by handle in two lists, handed out and waiting. TakeWaiting removes an instance
 * from the waiting list but does not record it as handed out; the caller does that with HandOut.
 * TakeBack moves it back to the end of the queue.
 */
#include "ui/PooledInstances.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace VUI {
namespace {

// An object whose destruction has begun counts as dead, even if its handle still resolves.
bool Alive(const engine::SceneObject* ins) { return ins && !ins->IsDestroying(); }

bool Holds(const auto& handles, engine::ObjectId id) {
    return std::ranges::any_of(handles, [id](const engine::Handle<engine::SceneObject>& h) { return h.Id() == id; });
}

}  // namespace

engine::SceneObject* PooledInstances::TakeWaiting(const engine::layout::Template& prefab) {
    while (!_despawned.empty()) {
        engine::SceneObject* waiting = _despawned.front().Get();
        _despawned.pop_front();
        if (Alive(waiting)) return waiting;
        engine::Log::Error("生成物体:" + prefab.RootName() + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    return nullptr;
}

void PooledInstances::HandOut(engine::SceneObject& ins) { _spawned.emplace_back(&ins); }

void PooledInstances::TakeBack(engine::SceneObject& ins, bool wait) {
    const engine::ObjectId id = ins.Id();
    std::erase_if(_spawned, [id](const engine::Handle<engine::SceneObject>& h) { return h.Id() == id; });
    // The Holds check stops an instance given back twice from queueing twice and later being
    // handed to two users. Without wait it is just forgotten, not destroyed.
    if (wait && !Holds(_despawned, id)) _despawned.emplace_back(&ins);
}

void PooledInstances::Clean(bool destroy) {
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
