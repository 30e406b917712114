#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/res/Asset.h"

namespace engine::res {

// The type asked of a load. Any type (the Asset base) lets the file's extension choose the loader.
class AssetType {
public:
    template <class T>
        requires std::derived_from<T, Asset>
    static const AssetType& Of() {
        static const AssetType type(typeid(T), TypeName<T>(), &IsA<T>);
        return type;
    }
    static const AssetType& Any() { return Of<Asset>(); }

    std::type_index Id() const { return id_; }
    const std::string& Name() const { return name_; }
    bool IsAny() const { return id_ == std::type_index(typeid(Asset)); }
    // Whether the asset is of this type or of a type derived from it.
    bool Matches(const Asset& asset) const { return matches_(asset); }

    AssetType(const AssetType&) = delete;
    AssetType& operator=(const AssetType&) = delete;

private:
    AssetType(std::type_index id, std::string name, bool (*matches)(const Asset&))
        : id_(id), name_(std::move(name)), matches_(matches) {}

    template <class T>
    static bool IsA(const Asset& asset) {
        if constexpr (std::is_same_v<T, Asset>) {
            (void)asset;
            return true;
        } else {
            return dynamic_cast<const T*>(&asset) != nullptr;
        }
    }

    std::type_index id_;
    std::string name_;
    bool (*matches_)(const Asset&);
};

}  // namespace engine::res
