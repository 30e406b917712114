/*
 * Keeps one static list of handles to the hit targets that are enabled, oldest first. Enabling
 * appends, disabling erases, and AllEnabled resolves the handles to plain pointers, skipping those
 * that no longer resolve.
 */
#include "engine/gui/PointerHitTarget.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"

namespace engine::gui {
namespace {

std::vector<Handle<PointerHitTarget>> enabledTargets;

void ResetTargets() { enabledTargets.clear(); }
StaticReset resetTargets{&ResetTargets};

}  // namespace

std::vector<PointerHitTarget*> PointerHitTarget::AllEnabled() {
    std::vector<PointerHitTarget*> targets;
    targets.reserve(enabledTargets.size());
    for (const Handle<PointerHitTarget>& target : enabledTargets)
        if (PointerHitTarget* t = target.Get()) targets.push_back(t);
    return targets;
}

void PointerHitTarget::OnEnabled() { enabledTargets.emplace_back(this); }

void PointerHitTarget::OnDisabled() {
    // Handles that have gone empty leave in the same pass.
    std::erase_if(enabledTargets, [this](const Handle<PointerHitTarget>& t) { return t.Get() == this || !t; });
}

void PointerHitTarget::Fields(ZOdirid::Data::Json::FieldVisitor&) {}

}  // namespace engine::gui
