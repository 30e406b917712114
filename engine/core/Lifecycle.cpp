/*
 * Drives component hooks from attachment to destruction. Syncing compares what a component has
 * already been told with its object's active flag and its own enabled flag, and fires the hooks
 * that are due; a first creation also queues the component for the start pass, which the update
 * passes require. Hooks may attach, disable or destroy while a pass runs, so the code works on
 * copied lists, on ids resolved again before use, or on a count fixed beforehand. Destroy requests
 * only mark and queue; ProcessDestroys later runs the final hooks and then frees the memory.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {
// The cast is unchecked, so callers must pass ids known to belong to this type; null passes
// through as null.
Component* ResolveComponent(ObjectId id) { return static_cast<Component*>(ResolveObject(id)); }
SceneObject* ResolveSceneObject(ObjectId id) { return static_cast<SceneObject*>(ResolveObject(id)); }
}  // namespace

void Lifecycle::LogHookError(const Component& component, std::string_view hook, std::string_view what) {
    Log::Error("Error in " + std::string(hook) + " of \"" + component.Name() + "\": " + std::string(what));
}

// Static like Guard, so it reaches the engine through Engine::Current() instead of engine_.
void Lifecycle::ReportHookFault(const Component& component, std::string_view hook, std::string_view what) {
    LogHookError(component, hook, what);
    Engine::Current().ReportFault(std::string(what));
}

void Lifecycle::Attach(SceneObject& owner, std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = &owner;
    // The index lets Forget clear the right slot without a search.
    added.listIndex_ = components_.size();
    // A component added to an object already being destroyed takes over the mark, so SyncOne never
    // creates it.
    added.destroying_ = owner.IsDestroying();
    components_.push_back(&added);
    owner.components_.push_back(std::move(component));
    Sync(added);
}

// Empties the slot instead of erasing it, so a running update pass and the other components'
// listIndex_ values stay correct until Compact closes the gaps.
void Lifecycle::Forget(Component& component) {
    if (component.listIndex_ < components_.size() && components_[component.listIndex_] == &component) {
        components_[component.listIndex_] = nullptr;
        needsCompaction_ = true;
    }
}

void Lifecycle::Sync(SceneObject& root) {
    if (batchDepth_ > 0) {
        // Ids are recorded, not pointers, because the object may be gone by the time the batch
        // closes.
        batched_.push_back(root.Id());
        return;
    }
    SyncTree(root);
}

void Lifecycle::Sync(Component& component) {
    if (batchDepth_ > 0) {
        batched_.push_back(component.owner_->Id());
        return;
    }
    SyncOne(component);
}

// Handles an object's own components before its children. Both lists are copied first, since a
// hook that attaches a component or moves a child would change the vector being walked.
void Lifecycle::SyncTree(SceneObject& object) {
    std::vector<Component*> components;
    components.reserve(object.components_.size());
    for (const auto& c : object.components_) components.push_back(c.get());
    for (Component* c : components) SyncOne(*c);
    std::vector<SceneObject*> children = object.children_;
    for (SceneObject* child : children) SyncTree(*child);
}

// Each flag is set before its hook runs, so a hook that leads back here finds the step done and
// does not fire it twice. Creation depends on the object being active, not on the component being
// enabled: a disabled component on an active object still gets OnCreate.
void Lifecycle::SyncOne(Component& c) {
    if (c.finished_) return;
    const SceneObject& owner = *c.owner_;
    if (!c.created_) {
        if (!owner.activeInHierarchy_ || c.IsDestroying()) return;
        c.created_ = true;
        pendingStarts_.push_back(c.Id());
        Guard(c, "OnCreate", [&] { c.OnCreate(); });
    }
    // Read after OnCreate, which may have changed either flag. A component that disables itself
    // there gets no OnEnabled and waits in RunStarts.
    const bool enabled = owner.activeInHierarchy_ && c.enabled_;
    if (enabled && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        Guard(c, "OnEnabled", [&] { c.OnEnabled(); });
    } else if (!enabled && c.enabledNotified_) {
        c.enabledNotified_ = false;
        Guard(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
}

void Lifecycle::CloseBatch() {
    // With nested batches, only the outermost close does the work.
    if (--batchDepth_ > 0) return;
    // The depth is zero by now, so syncs caused by the hooks below run at once instead of joining
    // these records.
    std::vector<ObjectId> records = std::move(batched_);
    batched_.clear();
    // Whole trees from their roots, so creation hooks run in hierarchy order.
    std::vector<ObjectId> roots;
    // Roots are looked up at closing time, so an object moved during the batch counts under its
    // final tree, and several records in one tree sync it once.
    for (ObjectId id : records) {
        SceneObject* object = ResolveSceneObject(id);
        if (!object) continue;
        ObjectId root = object->Root().Id();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (ObjectId id : roots)
        if (SceneObject* root = ResolveSceneObject(id)) SyncTree(*root);
}

void Lifecycle::RunStarts() {
    // Moved aside so that components created by an OnStart are queued for the next call, not this
    // one.
    std::vector<ObjectId> pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    std::vector<ObjectId> waiting;
    for (ObjectId id : pending) {
        Component* c = ResolveComponent(id);
        if (!c || c->started_ || c->IsDestroying()) continue;
        // Not enabled yet: it keeps its place until a later pass finds it enabled.
        if (!c->enabledNotified_) {
            waiting.push_back(id);
            continue;
        }
        c->started_ = true;
        Guard(*c, "OnStart", [&] { c->OnStart(); });
    }
    // Older waiting components go ahead of those queued during this pass, which keeps the order of
    // creation.
    waiting.insert(waiting.end(), pendingStarts_.begin(), pendingStarts_.end());
    pendingStarts_ = std::move(waiting);
}

void Lifecycle::RunUpdates() {
    // Components attached during the pass lie beyond this count and are left out. Indexing is
    // needed because an attachment can reallocate the vector.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Checked just before each call, so a component disabled or marked for destruction by an
        // earlier hook is skipped in this same pass.
        if (c && c->wantsUpdate_ && c->started_ && c->enabledNotified_ && !c->IsDestroying())
            Guard(*c, "OnUpdate", [&] { c->OnUpdate(); });
    }
}

void Lifecycle::RunAfterUpdates() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->wantsAfterUpdate_ && c->started_ && c->enabledNotified_ && !c->IsDestroying())
            Guard(*c, "OnAfterUpdate", [&] { c->OnAfterUpdate(); });
    }
}

// Marks the whole subtree, so a later request for anything in it returns early and the root's
// queue entry covers it.
void Lifecycle::MarkDestroying(SceneObject& object) {
    object.destroying_ = true;
    for (const auto& c : object.components_) c->destroying_ = true;
    for (SceneObject* child : object.children_) MarkDestroying(*child);
}

void Lifecycle::RequestDestroy(SceneObject& object) {
    if (object.IsDestroying()) return;
    MarkDestroying(object);
    destroyQueue_.push_back(object.Id());
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component.IsDestroying()) return;
    component.destroying_ = true;
    destroyQueue_.push_back(component.Id());
}

void Lifecycle::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (SceneObject* child : root.children_) CollectSubtree(*child, out);
}

// Runs in three passes: all are marked and their routines stopped before any hook, and every
// OnDisabled comes before the first OnDestroyed. A component that was never created gets no
// OnDestroyed.
void Lifecycle::FinishComponents(const std::vector<Component*>& components) {
    for (Component* c : components) {
        c->destroying_ = true;
        engine_.routines_->StopOwnedBy(c->Id());
    }
    for (Component* c : components) {
        if (!c->enabledNotified_) continue;
        c->enabledNotified_ = false;
        Guard(*c, "OnDisabled", [&] { c->OnDisabled(); });
    }
    for (Component* c : components) {
        c->finished_ = true;
        if (c->created_) Guard(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
    }
}

// Collects the subtree parent first before running hooks, and frees nothing. Components finished
// by an earlier request of their own are left out, so OnDestroyed does not run twice.
void Lifecycle::DestroyObject(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Component*> components;
    for (SceneObject* o : subtree) {
        o->destroying_ = true;
        o->finished_ = true;
        for (const auto& c : o->components_)
            if (!c->finished_) components.push_back(c.get());
    }
    FinishComponents(components);
}

void Lifecycle::ProcessDestroys() {
    if (processingDestroys_) return;  // the running pass picks up what is requested meanwhile
    processingDestroys_ = true;
    std::vector<ObjectId> freeObjects;
    std::vector<ObjectId> freeComponents;
    // Hooks may request more destruction, which forms the next round. Freeing waits until the
    // queue is empty, so objects from earlier rounds still exist while later hooks run.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : batch) {
            Object* target = ResolveObject(id);
            // A cast of null yields null, so an id that no longer resolves falls through both
            // branches.
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                if (object->finished_) continue;
                DestroyObject(*object);
                freeObjects.push_back(id);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                if (component->finished_) continue;
                FinishComponents({component});
                freeComponents.push_back(id);
            }
        }
    }
    // Components first: their objects are still alive to let go of them.
    for (ObjectId id : freeComponents) {
        Component* c = ResolveComponent(id);
        if (!c) continue;
        auto& list = c->owner_->components_;
        // Erasing the owning pointer is what deletes the component.
        list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }));
    }
    for (ObjectId id : freeObjects)
        if (SceneObject* object = ResolveSceneObject(id)) FreeSubtree(*object);
    processingDestroys_ = false;
    Compact();
}

void Lifecycle::FreeSubtree(SceneObject& root) {
    root.Detach();
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    // Reverse of the parent-first order, so children go before their parents: root, A, A1, B is
    // freed as B, A1, A, root.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) engine_.objects_->Free(**it);
}

// Closes the gaps in attachment order and renumbers, as Forget relies on the index: in [a, null,
// b], b moves from 2 to 1.
void Lifecycle::Compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
}

// A snapshot, so hooks that attach components do not disturb the delivery loops, which check
// finished_ again before each call.
std::vector<Component*> Lifecycle::CreatedComponents() const {
    std::vector<Component*> created;
    for (Component* c : components_)
        if (c && c->created_ && !c->finished_) created.push_back(c);
    return created;
}

void Lifecycle::DeliverPause(bool paused) {
    for (Component* c : CreatedComponents())
        if (!c->finished_) Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Lifecycle::DeliverQuit() {
    for (Component* c : CreatedComponents())
        if (!c->finished_) Guard(*c, "OnQuit", [&] { c->OnQuit(); });
}

}  // namespace engine
