#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/layout/Template.h"
#include "engine/core/TypeNames.h"
#include "ui/PoolIndex.h"
#include "ui/UIPoolObjList.h"

namespace VUI {

using PrefabPtr = std::shared_ptr<const engine::layout::Template>;

// Keeps the instances made from templates, so that one no longer needed is either destroyed or kept
// inactive under the pool's object and handed out again for the same template. Main thread only.
class UIPool : public engine::Behaviour {
public:
    // An active instance of the template, reused when one waits. A null template throws
    // std::invalid_argument and records nothing.
    engine::SceneObject* Spawn(const PrefabPtr& prefab);
    // Gives an instance back (destroyed, or kept for reuse); one the pool does not hold is ignored.
    void Despawn(engine::SceneObject* ins, bool destroy);
    // Forgets every instance of every template; destroy also destroys them. No callback runs.
    void Clean(bool destroy);

private:
    PoolIndex<UIPoolObjList> _prefabToList;
    PoolInstanceIndex<UIPoolObjList> _insToList;
};

}  // namespace VUI

FK_TYPE_NAME(VUI::UIPool, "VUI.UIPool")
