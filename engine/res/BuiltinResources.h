#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/res/Asset.h"
#include "engine/res/DataAssetLoader.h"
#include "engine/res/AssetRef.h"
#include "engine/res/AssetType.h"

namespace engine::res {

// The resources built into the game: every file under the assets directory, found by its resource
// path without extension ("UI/MainBoard" is assets/UI/MainBoard.json). The streaming assets
// (assets/streaming/) and hidden files are not resources. Each asset is loaded once per path and type
// and then shared; the cache lives until the engine is torn down or the root changes.
class BuiltinResources {
public:
    // The assets directory: the one set here, else the running engine's, else the source tree's.
    // Setting it (empty: back to the default) empties the cache.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // The asset at the path, read as the type (any type: the file's extension picks the loader), or
    // null when there is none. Throws ResourcePathError for a path that would leave the directory,
    // AssetLoadError for a file its loader cannot read, std::logic_error for a type without loader.
    static std::shared_ptr<const Asset> Load(std::string_view path, const AssetType& type);
    template <class T>
    static AssetRef<T> Load(std::string_view path) {
        std::shared_ptr<const Asset> asset = Load(path, DataAssetLoader::TypeOf<T>());
        if (!asset) return AssetRef<T>::Missing(path);
        return AssetRef<T>(std::static_pointer_cast<const T>(std::move(asset)));
    }
};

}  // namespace engine::res
