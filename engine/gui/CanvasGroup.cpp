/*
 * Decides whether a UI object may be used or hit by walking from it up through its ancestors and
 * asking the enabled groups on the way. Both questions share one walk and differ only in the flag
 * they test.
 */
#include "engine/gui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {
namespace {

template <class Allows>
bool EveryGroupAllows(const SceneObject& object, Allows allows) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!allows(*group)) return false;
            // Reached only once this group has allowed, so its own refusal still counts. Later
            // groups on the same object are skipped along with those above.
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    return EveryGroupAllows(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

bool CanvasGroup::AllowHits(const SceneObject& object) {
    return EveryGroupAllows(object, [](const CanvasGroup& g) { return g.BlocksHits(); });
}

void CanvasGroup::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("alpha", &CanvasGroup::alpha_);
    v.Field("interactable", &CanvasGroup::interactable_);
    v.Field("blocksHits", &CanvasGroup::blocksHits_);
    v.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

}  // namespace engine::gui
