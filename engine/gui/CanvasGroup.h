#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"

namespace engine::gui {

// Settings for a whole subtree of UI: its alpha, whether its widgets can be used, and whether its
// graphics take pointer hits. Enabled groups on an object and its ancestors combine (every one must
// allow); a group that ignores parent groups hides the groups above it.
class CanvasGroup final : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksHits() const { return blocksHits_; }
    void SetBlocksHits(bool blocks) { blocksHits_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether the groups on the object and above it let its widgets be used / its graphics be hit.
    static bool AllowInteraction(const SceneObject& object);
    static bool AllowHits(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksHits_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::gui
