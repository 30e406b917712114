/*
 * Hands out scene objects by template name, making a sub-pool the first time a name is asked for
 * and reusing it afterwards. Spawn goes from name to sub-pool, while UnSpawn goes the other way
 * and finds the sub-pool from the object.
 */
#include "framework/KPool/ObjectPool.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/res/BuiltinResources.h"

namespace Game_::KUtil::KPool::Pool {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

SubPool* ObjectPool::Find(const std::string& name) {
    for (auto& [key, pool] : m_pools)
        if (key == name) return pool.get();
    return nullptr;
}

engine::SceneObject* ObjectPool::Spawn(const std::string& name) {
    if (!Find(name)) RegisterNew(name);
    // Looked up again because RegisterNew files the sub-pool under the template's root name:
    // asking for "Fx/Coin" with the root "Coin" registers "Coin", and this lookup still finds
    // nothing.
    SubPool* pool = Find(name);
    if (!pool) throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
    return pool->Spawn();
}

void ObjectPool::RegisterNew(const std::string& name) {
    // With ResourceDir "UI" the name "Coin" loads "UI/Coin"; an empty or whitespace-only directory
    // loads plain "Coin".
    const std::string path = IsBlank(ResourceDir) ? name : ResourceDir + "/" + name;
    auto prefab = engine::res::BuiltinResources::Load<engine::layout::Template>(path);
    (void)*prefab;  // a missing template throws here, before anything is registered
    auto pool = std::make_unique<SubPool>(&Owner(), prefab.Shared());
    if (Find(pool->Name()))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + pool->Name());
    std::string key = pool->Name();
    m_pools.emplace_back(std::move(key), std::move(pool));
}

void ObjectPool::UnSpawn(engine::SceneObject* go) {
    // An object that no sub-pool made matches nothing and is left as it is.
    for (auto& [key, pool] : m_pools) {
        if (pool->Contains(go)) {
            pool->UnSpawn(go);
            return;
        }
    }
}

void ObjectPool::UnSpawnAll() {
    for (auto& [key, pool] : m_pools) pool->UnSpawnAll();
}

ObjectPool* ObjectPoolManager::CreatePool(const std::string& poolName, const std::string& prefabPath) {
    auto* pool = engine::SceneObject::Create(poolName + "_Pool")->AddComponent<ObjectPool>();
    pool->ResourceDir = prefabPath;
    return pool;
}

}  // namespace Game_::KUtil::KPool::Pool
