#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/KPool/SubPool.h"
#include "engine/core/TypeNames.h"

namespace Game_::KUtil::KPool::Pool {

// Named template pools; templates are loaded from the built-in resources under ResourceDir on
// first use. Names are plain template names: folders belong in ResourceDir.
class ObjectPool : public engine::Behaviour {
public:
    std::string ResourceDir;

    // An instance of the named template. A name that is not the template's own object name throws
    // std::out_of_range, and a later call std::invalid_argument for the duplicate registration.
    engine::SceneObject* Spawn(const std::string& name);
    // Loads the template and keeps a sub-pool for it under its own object name. A missing template
    // throws engine::res::MissingAssetError and registers nothing.
    void RegisterNew(const std::string& name);
    // The first sub-pool that made go deactivates it.
    void UnSpawn(engine::SceneObject* go);
    void UnSpawnAll();

private:
    SubPool* Find(const std::string& name);

    // In order of registration.
    std::vector<std::pair<std::string, std::unique_ptr<SubPool>>> m_pools;
};

// Makes pools.
class ObjectPoolManager {
public:
    // A new object poolName + "_Pool" carrying an ObjectPool that loads from prefabPath.
    static ObjectPool* CreatePool(const std::string& poolName, const std::string& prefabPath);
};

}  // namespace Game_::KUtil::KPool::Pool

FK_TYPE_NAME(Game_::KUtil::KPool::Pool::ObjectPool, "_Game.KUtil.KPool.Pool.ObjectPool")
