/*
 * Connects a component to the running engine: enabling and destruction go to the lifecycle,
 * routines to the scheduler under the component's id.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Component::~Component() {
    // A component may be freed when no engine is running, and then there is no lifecycle to tell.
    if (Engine::IsRunning()) Engine::Current().lifecycle_->Forget(*this);
}

const std::string& Component::Name() const { return owner_->Name(); }

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::OnUpdate() { wantsUpdate_ = false; }

void Component::OnAfterUpdate() { wantsAfterUpdate_ = false; }

void Component::SetEnabledFlag(bool enabled) {
    // An unchanged flag returns early, so the lifecycle is not synced again; without an owner the
    // flag is just stored.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) Engine::Current().lifecycle_->Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroying() || !owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("Routine not started: \"" + (owner_ ? Name() : std::string("?")) + "\" is not active");
        return {};
    }
    return Engine::Current().routines_->Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    RoutineScheduler& routines = *Engine::Current().routines_;
    // A handle to another component's routine fails this comparison and is ignored.
    if (routines.OwnerOf(routine.Id()) == Id()) routines.Stop(routine.Id());
}

void Component::StopAllRoutines() { Engine::Current().routines_->StopOwnedBy(Id()); }

void Component::Destroy() { Engine::Current().lifecycle_->RequestDestroy(*this); }

}  // namespace engine
