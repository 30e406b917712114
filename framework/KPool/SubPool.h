#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/layout/Template.h"

namespace Game_::KUtil::KPool::Pool {

// The instances of one template: inactive ones are handed out again before new ones are made.
class SubPool {
public:
    SubPool(engine::SceneObject* parent, std::shared_ptr<const engine::layout::Template> prefab);

    // The template's own object name.
    const std::string& Name() const { return m_prefab->RootName(); }

    // An inactive instance, else a new one under the parent keeping the template's world placement;
    // activated either way.
    engine::SceneObject* Spawn();
    // Deactivates go when this pool made it; otherwise nothing.
    void UnSpawn(engine::SceneObject* go);
    bool Contains(const engine::SceneObject* go) const;
    void UnSpawnAll();

private:
    engine::Handle<engine::SceneObject> m_parent;
    std::shared_ptr<const engine::layout::Template> m_prefab;
    // Instances destroyed from outside read as null and are passed over.
    std::vector<engine::Handle<engine::SceneObject>> m_objects;
};

}  // namespace Game_::KUtil::KPool::Pool
