#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, an active flag (its own, and effective through its parents), a
// layer, ordered children, a transform and ordered components. The engine owns every scene object;
// refer to one across frames through a Handle<SceneObject>.
class SceneObject final : public Object {
public:
    // Makes an active object, a root of the active scene (of the scene being built, during a scene
    // build) or the last child of parent. The pointer is valid until the object is freed.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating runs OnCreate/OnEnabled down the subtree where due; deactivating runs OnDisabled down
    // the subtree and ends the routines of its components for good.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    // Moves the object under parent (last child), or with null makes it a root of its scene. The
    // local transform is kept. Making an object its own descendant throws std::invalid_argument.
    void SetParent(SceneObject* parent);
    // The children in order. Copy the vector before a walk that may change the tree.
    const std::vector<SceneObject*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // A descendant by a "/"-separated path of names ("Panel/Title"), or null.
    SceneObject* Find(std::string_view path) const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // The scene whose root list holds this object's root.
    Scene& GetScene() const;
    // Keeps the object's whole tree (from its root) alive across single scene loads.
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const;

    // Adds a component (constructed from args) at the end of the list; runs its OnCreate and
    // OnEnabled at once when the object is active in the hierarchy.
    template <class T, class... Args>
        requires std::derived_from<T, Component>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }
    // The first component that is a T (including derived types and implemented interfaces), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* match = dynamic_cast<T*>(c.get())) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (T* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        return found;
    }
    // Searches this object, then its descendants depth first in order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> found = GetComponentsInChildren<T>(includeInactive, true);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false, bool firstOnly = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive, firstOnly);
        return found;
    }
    // Searches this object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* match = o->GetComponent<T>()) return match;
        return nullptr;
    }
    // The components in order (a snapshot).
    std::vector<Component*> Components() const;
    // Calls visit(component) for each component in order, without a snapshot: for walks that change
    // nothing and must not allocate.
    template <class F>
    void ForEachComponent(F&& visit) const {
        for (const auto& c : components_) visit(*c);
    }

    // Destroys the object and its subtree at the end of the frame: OnDisabled, then OnDestroyed over
    // the subtree; the memory is freed after every callback ran.
    void Destroy();

private:
    friend class Lifecycle;
    friend class Scenes;
    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Takes the object out of its parent's children or its scene's roots.
    void Detach();
    void UpdateActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (T* match = dynamic_cast<T*>(c.get())) {
                found.push_back(match);
                if (firstOnly) return;
            }
        }
        for (const SceneObject* child : children_) {
            child->CollectInChildren(found, includeInactive, firstOnly);
            if (firstOnly && !found.empty()) return;
        }
    }

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    bool finished_ = false;   // its destruction callbacks ran
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
