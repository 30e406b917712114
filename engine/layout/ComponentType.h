#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace engine::layout {

// A component type that layout files can name: its name in files, its declared fields, and how to
// make one. Only registered types can be built from data; nothing else about a type is reachable by
// a name that came from a file.
class ComponentType {
public:
    template <class T>
        requires std::derived_from<T, Component> && ZOdirid::Data::Json::HasFields<T> && std::default_initializable<T>
    static ComponentType Of(std::string name) {
        ComponentType type(std::move(name), typeid(T), ZOdirid::Data::Json::FieldsOf<T>(),
                           [] { return std::unique_ptr<Component>(new T()); },
                           [](SceneObject& object) -> Component& { return *object.AddComponent<T>(); },
                           [](const Component& component) -> const void* { return static_cast<const T*>(&component); },
                           std::derived_from<T, Behaviour>);
        if constexpr (requires(const T& t) { { t.FieldFault() } -> std::convertible_to<std::string>; })
            type.fault_ = [](const Component& c) -> std::string { return static_cast<const T&>(c).FieldFault(); };
        if constexpr (requires { typename T::RequiredSibling; }) {
            type.sibling_ = [](const Component& c) {
                return dynamic_cast<const typename T::RequiredSibling*>(&c) != nullptr;
            };
            const std::string full = TypeName<typename T::RequiredSibling>();
            type.siblingName_ = full.substr(full.rfind(':') + 1);
        }
        return type;
    }

    const std::string& Name() const { return name_; }
    std::type_index Id() const { return *info_; }
    const std::type_info& Info() const { return *info_; }
    const std::vector<ZOdirid::Data::Json::FieldInfo>& Fields() const { return *fields_; }
    // Whether it has an enabled flag of its own (a Behaviour).
    bool HasEnabledFlag() const { return hasEnabledFlag_; }

    // A component attached to nothing, holding field values for the copies made from it.
    std::unique_ptr<Component> Make() const { return make_(); }
    // A new component at the end of the object's list.
    Component& AddTo(SceneObject& object) const { return add_(object); }
    // The address the fields are declared against: the component as its registered type.
    const void* FieldsIn(const Component& component) const { return address_(component); }
    void* FieldsIn(Component& component) const { return const_cast<void*>(address_(component)); }

    // What is wrong with the values a file gave a component of this type, as "the field \"x\" ...";
    // empty when they are fine (a type declares its checks with a FieldFault() member).
    std::string FieldFault(const Component& component) const { return fault_ ? fault_(component) : std::string(); }
    // Whether the type needs another component on its object (declared as RequiredSibling), and
    // whether a component is one.
    bool NeedsSibling() const { return sibling_ != nullptr; }
    bool IsSibling(const Component& component) const { return sibling_ && sibling_(component); }
    const std::string& SiblingName() const { return siblingName_; }

private:
    ComponentType(std::string name, const std::type_info& info, const std::vector<ZOdirid::Data::Json::FieldInfo>& fields,
                  std::unique_ptr<Component> (*make)(), Component& (*add)(SceneObject&),
                  const void* (*address)(const Component&), bool hasEnabledFlag)
        : name_(std::move(name)), info_(&info), fields_(&fields), make_(make), add_(add), address_(address),
          hasEnabledFlag_(hasEnabledFlag) {}

    std::string name_;
    const std::type_info* info_;
    const std::vector<ZOdirid::Data::Json::FieldInfo>* fields_;
    std::unique_ptr<Component> (*make_)();
    Component& (*add_)(SceneObject&);
    const void* (*address_)(const Component&);
    bool hasEnabledFlag_;
    std::string (*fault_)(const Component&) = nullptr;
    bool (*sibling_)(const Component&) = nullptr;
    std::string siblingName_;
};

}  // namespace engine::layout
