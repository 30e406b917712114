/*
 * Recycles the instances of one template with the active flag as the only mark of being free:
 * Spawn takes the first inactive instance, and UnSpawn just switches one off. The list grows only
 * when no instance is free.
 */
#include "framework/KPool/SubPool.h"

#include <algorithm>

#include "engine/gui/Reparent.h"

namespace Game_::KUtil::KPool::Pool {

SubPool::SubPool(engine::SceneObject* parent, std::shared_ptr<const engine::layout::Template> prefab)
    : m_parent(parent), m_prefab(std::move(prefab)) {}

engine::SceneObject* SubPool::Spawn() {
    engine::SceneObject* go = nullptr;
    for (const auto& handle : m_objects) {
        engine::SceneObject* candidate = handle.Get();
        // An instance that other code deactivated also counts as free and can be handed out again.
        if (candidate && !candidate->ActiveSelf()) {
            go = candidate;
            break;
        }
    }
    if (!go) {
        go = m_prefab->Instantiate();
        engine::gui::Reparent(*go, m_parent.Get(), true);
        m_objects.emplace_back(go);
    }
    go->SetActive(true);
    return go;
}

void SubPool::UnSpawn(engine::SceneObject* go) {
    if (Contains(go)) go->SetActive(false);
}

bool SubPool::Contains(const engine::SceneObject* go) const {
    // The null test comes first because handles of destroyed instances read as null and would
    // match a null go.
    return go && std::any_of(m_objects.begin(), m_objects.end(), [go](const auto& h) { return h.Get() == go; });
}

void SubPool::UnSpawnAll() {
    for (const auto& handle : m_objects)
        if (engine::SceneObject* go = handle.Get(); go && go->ActiveSelf()) go->SetActive(false);
}

}  // namespace Game_::KUtil::KPool::Pool
