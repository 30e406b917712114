#pragma once

#include <concepts>
#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeName.h"
#include "engine/layout/ValueFields.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetType.h"
#include "engine/res/DataAssetLoader.h"

namespace engine::layout {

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

}  // namespace engine::layout

namespace ZOdirid::Data::Json {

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
