#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/res/Asset.h"
#include "engine/res/AssetType.h"
#include "engine/res/DataAssetLoader.h"

namespace engine::layout {

// Where the templates and assets that layout files refer to come from: the built-in resources,
// unless the game points the loader at its own resource lookup (downloaded patches, language
// folders), so those apply inside templates too. Each engine starts with the built-in resources.
class LayoutAssets {
public:
    // The asset at the path as the type, or null when there is none.
    using Loader = std::function<std::shared_ptr<const res::Asset>(std::string_view path, const res::AssetType& type)>;

    // Null: back to the built-in resources.
    static void SetLoader(Loader loader);
    static std::shared_ptr<const res::Asset> Load(std::string_view path, const res::AssetType& type);
    template <class T>
        requires std::derived_from<T, res::Asset>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(path, res::DataAssetLoader::TypeOf<T>()));
    }
};

}  // namespace engine::layout
