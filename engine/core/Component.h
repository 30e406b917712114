#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// Base of everything attached to a scene object. The engine calls the hooks below; each runs on the
// main thread, may change the scene tree (changes are safe: the engine walks snapshots), and an
// exception escaping one is logged at error level with the object's name while the frame goes on.
// The base hooks do nothing; an override need not call them.
//
// Lifecycle of one component:
//   OnCreate     once, when its object first becomes active in the hierarchy (scene build,
//                instantiation, added to an active object, first activation); then at once
//   OnEnabled    each time it becomes enabled and active in the hierarchy
//   OnStart      once, at the start of the first frame in which it is enabled, before its first OnUpdate
//   OnUpdate     every frame while enabled and active
//   OnAfterUpdate every frame after every OnUpdate and routine step
//   OnDisabled   each time it stops being enabled and active (deactivation, disabling, destruction)
//   OnDestroyed  once, at the end of the frame of its destruction, if OnCreate ran
// OnApplicationPause(paused) and OnQuit reach every component whose OnCreate ran.
class Component : public Object {
public:
    ~Component() override;

    // The scene object carrying this component (valid from AddComponent on; not in the constructor).
    SceneObject& Owner() const { return *owner_; }
    // The name of its scene object.
    const std::string& Name() const;
    Transform& GetTransform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Its own flag: always true for a plain component, the enabled flag of a Behaviour.
    bool IsEnabledSelf() const { return enabled_; }
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return created_; }
    bool IsStarted() const { return started_; }

    // Starts a routine owned by this component and runs its first step at once. On a component that
    // is destroyed or not active in the hierarchy nothing starts and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one of this component's routines (others are left alone).
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Destroys the component at the end of the frame (OnDisabled, then OnDestroyed, then freed).
    void Destroy();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    // Reaching the base OnUpdate or OnAfterUpdate tells the engine that this component has nothing to
    // do each frame, so it is no longer called: overrides never call them.
    virtual void OnUpdate();
    virtual void OnAfterUpdate();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}

    void SetEnabledFlag(bool enabled);

private:
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* owner_ = nullptr;
    std::size_t listIndex_ = 0;   // place in the engine's list of components
    bool enabled_ = true;
    bool created_ = false;
    bool enabledNotified_ = false;  // OnEnabled ran and OnDisabled has not since
    bool started_ = false;
    bool wantsUpdate_ = true;
    bool wantsAfterUpdate_ = true;
    bool finished_ = false;  // its destruction callbacks ran
};

}  // namespace engine

#include "engine/core/SceneObject.h"
