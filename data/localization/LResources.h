#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/localization/Localization.h"
#include "data/resources/UResources.h"

namespace ZOdirid::Localization {

// Resources that differ per language: each load tries the current language's folder first ("en/UI/
// MainBoard") and then the plain path, on top of UResources (downloaded patches before built-in ones).
// With the language unkonwn both tries use the plain path. Nothing is logged here.
class LResources {
public:
    using AssetPtr = Update::AssetPtr;
    using RequestPtr = Update::RequestPtr;

    static AssetPtr Load(std::string_view path) { return Load(path, engine::res::AssetType::Any()); }
    static AssetPtr Load(std::string_view path, const engine::res::AssetType& type);
    template <class T>
    static engine::res::AssetRef<T> Load(std::string_view path) {
        engine::res::AssetRef<T> asset = Update::UResources::Load<T>(Localization::ConvertAssetPath(path));
        return asset ? asset : Update::UResources::Load<T>(path);
    }

    // The callback runs once, with the first of the two tries that found something, or with nothing.
    static void LoadAsync(std::string_view path, Update::LoadCallback callback) {
        LoadAsync(path, engine::res::AssetType::Any(), std::move(callback));
    }
    static void LoadAsync(std::string_view path, const engine::res::AssetType& type, Update::LoadCallback callback);
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(engine::res::AssetRef<T>)> callback) {
        Update::UResources::LoadAsync<T>(
            Localization::ConvertAssetPath(path),
            std::function<void(engine::res::AssetRef<T>)>(
                [path = std::string(path), callback = std::move(callback)](engine::res::AssetRef<T> asset) mutable {
                    if (asset) {
                        if (callback) callback(std::move(asset));
                        return;
                    }
                    Update::UResources::LoadAsync<T>(path, std::move(callback));
                }));
    }

    static std::optional<Update::DownloadedFile> ReqFile(std::string_view path);

    // The plain path's request when the prefixed one failed.
    static RequestPtr LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string_view path, Update::RequestCallback callback);
};

}  // namespace ZOdirid::Localization
