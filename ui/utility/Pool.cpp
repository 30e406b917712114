/*
 * Reuses instances with the help of two indexes: _prefabToList finds a template's PoolObjList, and
 * _insToList maps the id of a handed-out instance to that list. Spawn adds the id and Despawn
 * erases it, so an id without an entry is not out. The lists place, record and deactivate
 * instances, while the pool adds parenting, activation and the optional messages.
 */
#include "ui/utility/Pool.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/Reparent.h"
#include "ui/utility/IPoolObject.h"

namespace OrloUtility {

void Pool::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("_asParentWhenSpawn", &Pool::_asParentWhenSpawn);
    v.Field("_asParentAfterDespawn", &Pool::_asParentAfterDespawn);
    v.Field("_sendPoolMsg", &Pool::_sendPoolMsg);
}

void Pool::OnCreate() {
    _prefabToList = {};
    _insToList.clear();
}

engine::SceneObject* Pool::Spawn(const TemplatePtr& prefab) { return Spawn(prefab, {}, engine::Quaternion::Identity()); }

engine::SceneObject* Pool::Spawn(const TemplatePtr& prefab, engine::Vec3 position) {
    return Spawn(prefab, position, engine::Quaternion::Identity());
}

engine::SceneObject* Pool::Spawn(const TemplatePtr& prefab, engine::Vec3 position, engine::Quaternion rotation) {
    if (!prefab) throw std::invalid_argument("Pool.Spawn on \"" + Name() + "\": the template is missing");
    PoolObjList& list = _prefabToList.ListOf(prefab);
    engine::SceneObject* ins = list.Spawn(*prefab, position, rotation);
    // The list's address is kept until the instance comes back, so a list must not move in memory
    // while any of its instances are out.
    _insToList[ins->Id()] = &list;
    if (_asParentWhenSpawn) engine::gui::Reparent(*ins, &Owner(), true);
    // Follows placing and parenting, so a reused instance becomes active already in position, and
    // comes before the message, so the listener is told after activation.
    ins->SetActive(true);
    if (_sendPoolMsg)
        if (IPoolObject* listener = ins->GetComponent<IPoolObject>()) listener->OnPoolSpawn();
    return ins;
}

void Pool::Despawn(engine::SceneObject* ins) {
    if (!ins) throw std::invalid_argument("ins回收实例不能为空");
    const engine::ObjectId id = ins->Id();
    auto found = _insToList.find(id);
    // A second Despawn of the same instance ends here too, since the first erased its id. The
    // instance is then destroyed, and its list skips it at a later Spawn.
    if (found == _insToList.end()) {
        engine::Log::Error(ins->Name() + " 没有找到回收实例对应的列表,将会直接销毁该物体" + std::to_string(id.serial));
        ins->Destroy();
        return;
    }
    found->second->Despawn(*ins);
    if (_sendPoolMsg)
        if (IPoolObject* listener = ins->GetComponent<IPoolObject>()) listener->OnPoolDespawn();
    _insToList.erase(id);
    if (_asParentAfterDespawn) engine::gui::Reparent(*ins, &Owner(), true);
}

void Pool::DespawnAll(const TemplatePtr& prefab) {
    PoolObjList* list = prefab ? _prefabToList.Find(prefab.get()) : nullptr;
    if (!list)
        throw std::invalid_argument("没有找到prefab对应的实例池" + (prefab ? prefab->RootName() : std::string("null")));
    // A copy, because each Despawn takes its instance out of the list being walked. The handles
    // are checked one by one, as an instance may have been destroyed in the meantime.
    const std::vector<engine::Handle<engine::SceneObject>> spawned = list->Spawned();
    for (const engine::Handle<engine::SceneObject>& handle : spawned)
        if (engine::SceneObject* ins = handle.Get()) Despawn(ins);
}

// _insToList points to lists held by the other index, so both are emptied together. After a Clean
// without destroy, an instance still in use is unknown to the pool, and giving it back destroys
// it.
void Pool::Clean(bool destroy) {
    _prefabToList.Clean(destroy);
    _insToList.clear();
}

}  // namespace OrloUtility
