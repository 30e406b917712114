#pragma once

#include <concepts>
#include <type_traits>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/ValueFields.h"

namespace engine::layout {

// A field that refers to a scene object or a component: a Handle. A layout file writes the path of a
// node ("Board/Panel/Title", from the name of a root); a component reference takes the node's first
// component of the handle's type. References are resolved once the tree is built; an instance's
// references point inside the instance.
class ObjectReferenceType : public ZOdirid::Data::Json::CustomFieldType {
public:
    // A reference is never a plain value: only layout files set one, through its path.
    bool Read(void*, const ZOdirid::Data::Json::JToken&) const override { return false; }
    // Whether it refers to the scene object itself rather than to one of its components.
    virtual bool RefersToNode() const = 0;
    // Whether a component can be the target; a node's layout rectangle is asked by type alone.
    virtual bool Accepts(const Component& component) const = 0;
    virtual bool AcceptsLayoutRect() const = 0;
    virtual Object* Get(const void* field) const = 0;
    virtual void Set(void* field, Object* target) const = 0;

protected:
    ~ObjectReferenceType() = default;
};

template <class T>
class HandleFieldType final : public ObjectReferenceType {
public:
    bool RefersToNode() const override { return std::same_as<T, SceneObject>; }
    bool Accepts(const Component& component) const override {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    bool AcceptsLayoutRect() const override { return std::is_convertible_v<gui::LayoutRect*, T*>; }
    Object* Get(const void* field) const override {
        T* target = static_cast<const Handle<T>*>(field)->Get();
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<Object*>(target);
        }
    }
    void Set(void* field, Object* target) const override {
        *static_cast<Handle<T>*>(field) = Handle<T>(dynamic_cast<T*>(target));
    }
    void Copy(void* to, const void* from) const override {
        *static_cast<Handle<T>*>(to) = *static_cast<const Handle<T>*>(from);
    }
};

}  // namespace engine::layout

namespace ZOdirid::Data::Json {

template <class T>
struct FieldTypeOf<engine::Handle<T>> {
    static const FieldType& Get() {
        static const engine::layout::HandleFieldType<T> custom;
        static const FieldType type = engine::layout::CustomKind("reference to " + engine::TypeName<T>(), custom);
        return type;
    }
};

}  // namespace ZOdirid::Data::Json
