/*
 * Keeps the scene tree consistent while objects are made, moved and switched on or off. Parents,
 * children and scene root lists link objects by raw pointer, while ownership lies with the
 * engine's object table. An object is either in its parent's children or in a scene's root list,
 * and its effective active flag is cached. When a change flips that flag, the flags of the subtree
 * are updated first, then routines of inactive owners are stopped, and last the lifecycle is
 * synced.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scenes.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* object = owned.get();
    // Ownership passes to the table before the object is linked, since the tree's pointers own
    // nothing.
    engine.objects_->Adopt(std::move(owned));
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        Scenes::AddRoot(engine.scenes_->CreationTarget(), *object);
    }
    // An object made under an inactive parent starts out inactive in the hierarchy, though its own
    // flag is true.
    object->UpdateActiveInHierarchy();
    return object;
}

void SceneObject::UpdateActiveInHierarchy() {
    // Reads the parent's cached flag, so updates must run from the top down.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (SceneObject* child : children_) child->UpdateActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool wasActive = activeInHierarchy_;
    UpdateActiveInHierarchy();
    // Under an inactive parent only the object's own flag changes, so there is nothing to stop or
    // sync.
    if (wasActive == activeInHierarchy_) return;
    Engine& engine = Engine::Current();
    // StopInactive tests the cached flags, so it has to follow UpdateActiveInHierarchy.
    if (!activeInHierarchy_) engine.routines_->StopInactive();
    engine.lifecycle_->Sync(*this);
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->parent_) object = object->parent_;
    return *object;
}

void SceneObject::Detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        Scenes::RemoveRoot(*this);
    }
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    // Also catches parent == this. It runs before any change, so a throw leaves the tree as it
    // was; a cycle would make the walks up to the root endless.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("\"" + name_ + "\" cannot become a child of its own subtree");
    // Taken before Detach, while the path up to the root that knows the scene is still intact.
    Scene& scene = GetScene();
    const bool wasActive = activeInHierarchy_;
    Detach();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        Scenes::AddRoot(scene, *this);
    }
    UpdateActiveInHierarchy();
    if (wasActive == activeInHierarchy_) return;
    Engine& engine = Engine::Current();
    if (!activeInHierarchy_) engine.routines_->StopInactive();
    engine.lifecycle_->Sync(*this);
}

std::size_t SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    std::vector<SceneObject*>& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(siblings, this);
    // The index counts positions after the object's removal: in A, B, C, moving A to 2 gives B, C,
    // A. Larger values are cut to the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // The first child with the name is taken and never reconsidered: with two children named
        // "Panel", "Panel/Title" searches only the first.
        for (const SceneObject* child : current->children_) {
            if (child->name_ == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null.
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

Scene& SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    // Only roots carry scene_, so it is read after climbing to the top.
    return *root->scene_;
}

void SceneObject::KeepAcrossLoads() {
    SceneObject& root = Root();
    Scene& kept = Engine::Current().scenes_->Kept();
    // A tree already kept stays put, which preserves its place among the kept roots.
    if (root.scene_ == &kept) return;
    Scenes::RemoveRoot(root);
    Scenes::AddRoot(kept, root);
}

bool SceneObject::IsKeptAcrossLoads() const { return &GetScene() == &Engine::Current().scenes_->Kept(); }

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (const auto& c : components_) list.push_back(c.get());
    return list;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Engine::Current().lifecycle_->Attach(*this, std::move(component));
}

void SceneObject::Destroy() { Engine::Current().lifecycle_->RequestDestroy(*this); }

}  // namespace engine
