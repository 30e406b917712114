#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/gui/Font.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/Texture.h"
#include "engine/layout/ValueFields.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/TextureAsset.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetType.h"
#include "engine/res/DataAssetLoader.h"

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

// A field that holds a loaded asset (a template, a data asset): a shared pointer to const. A layout
// file writes its resource path, loaded through LayoutAssets when the layout is read; null for none.
// A data asset (an atlas listing its sprites) writes the same, loaded as the asset is read; a path
// with no asset of the type does not fit the field.
class AssetReferenceType : public ZOdirid::Data::Json::CustomFieldType {
public:
    bool Read(void* field, const ZOdirid::Data::Json::JToken& json) const override;
    virtual const res::AssetType& Type() const = 0;
    virtual void Set(void* field, std::shared_ptr<const res::Asset> asset) const = 0;

protected:
    ~AssetReferenceType() = default;
};

template <class T>
class AssetFieldType final : public AssetReferenceType {
public:
    const res::AssetType& Type() const override { return res::DataAssetLoader::TypeOf<T>(); }
    void Set(void* field, std::shared_ptr<const res::Asset> asset) const override {
        *static_cast<std::shared_ptr<const T>*>(field) = std::static_pointer_cast<const T>(std::move(asset));
    }
    void Copy(void* to, const void* from) const override {
        *static_cast<std::shared_ptr<const T>*>(to) = *static_cast<const std::shared_ptr<const T>*>(from);
    }
};

// A field that holds what an asset carries rather than the asset itself: an image's sprite from a
// sprite file, a raw image's texture from a picture. Written as the asset's resource path.
template <class Value, class A>
class HeldAssetFieldType final : public AssetReferenceType {
public:
    using Extract = const Value& (A::*)() const;
    explicit HeldAssetFieldType(Extract extract) : extract_(extract) {}

    const res::AssetType& Type() const override { return res::AssetType::Of<A>(); }
    void Set(void* field, std::shared_ptr<const res::Asset> asset) const override {
        *static_cast<Value*>(field) = asset ? (static_cast<const A&>(*asset).*extract_)() : Value();
    }
    void Copy(void* to, const void* from) const override { *static_cast<Value*>(to) = *static_cast<const Value*>(from); }

private:
    Extract extract_;
};

// A text's font, written as the font's name ("Arial.ttf"); every name draws in the bundled face.
bool ReadFont(std::shared_ptr<gui::Font>& font, const ZOdirid::Data::Json::JToken& json);

}  // namespace engine::layout

namespace ZOdirid::Data::Json {

template <>
struct FieldTypeOf<std::shared_ptr<engine::gui::Sprite>> {
    static const FieldType& Get() {
        static const engine::layout::HeldAssetFieldType<std::shared_ptr<engine::gui::Sprite>, engine::render::SpriteAsset> custom(
            &engine::render::SpriteAsset::GetSprite);
        static const FieldType type = engine::layout::CustomKind("reference to a sprite", custom);
        return type;
    }
};

template <>
struct FieldTypeOf<std::shared_ptr<engine::gui::Texture>> {
    static const FieldType& Get() {
        static const engine::layout::HeldAssetFieldType<std::shared_ptr<engine::gui::Texture>, engine::render::TextureAsset> custom(
            &engine::render::TextureAsset::GetTexture);
        static const FieldType type = engine::layout::CustomKind("reference to a texture", custom);
        return type;
    }
};

template <>
struct FieldTypeOf<std::shared_ptr<engine::gui::Font>> {
    static const FieldType& Get() {
        static const engine::layout::ValueFieldType<std::shared_ptr<engine::gui::Font>> custom(&engine::layout::ReadFont);
        static const FieldType type = engine::layout::CustomKind("font name", custom);
        return type;
    }
};

template <class T>
struct FieldTypeOf<engine::Handle<T>> {
    static const FieldType& Get() {
        static const engine::layout::HandleFieldType<T> custom;
        static const FieldType type = engine::layout::CustomKind("reference to " + engine::TypeName<T>(), custom);
        return type;
    }
};

template <class T>
    requires std::derived_from<T, engine::res::Asset>
struct FieldTypeOf<std::shared_ptr<const T>> {
    static const FieldType& Get() {
        static const engine::layout::AssetFieldType<T> custom;
        static const FieldType type = engine::layout::CustomKind("reference to " + engine::TypeName<T>(), custom);
        return type;
    }
};

}  // namespace ZOdirid::Data::Json
