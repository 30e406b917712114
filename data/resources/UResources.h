/*
 * Stateless forwarders to the single ResManager instance, so callers need not hold or pass a
 * manager. Loads come in two forms: one returns its result directly, the Async one hands it to a
 * callback. Callbacks are taken by value and moved on. Arguments go through unchecked, so any rule
 * about paths, names or results is kept by ResManager and not here.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/resources/ResManager.h"

namespace ZOdirid::Update {

// The game's one way to load resources by path: every call goes to ResManager::Ins(), so downloaded
// patches stand in for built-in resources. See ResManager for what each does.
class UResources {
public:
    static AssetPtr Load(std::string_view path) { return ResManager::Ins().Load(path); }
    static AssetPtr Load(std::string_view path, const engine::res::AssetType& type) {
        return ResManager::Ins().Load(path, type);
    }
    // T appears only in the return type and cannot be deduced: the caller writes Load<T>(path),
    // while a plain Load(path) picks the untyped overload.
    template <class T>
    static engine::res::AssetRef<T> Load(std::string_view path) {
        return ResManager::Ins().Load<T>(path);
    }
    static void LoadAsync(std::string_view path, LoadCallback onDone) {
        ResManager::Ins().LoadAsync(path, std::move(onDone));
    }
    static void LoadAsync(std::string_view path, const engine::res::AssetType& type, LoadCallback onDone) {
        ResManager::Ins().LoadAsync(path, type, std::move(onDone));
    }
    // A lambda does not let the compiler deduce T, so the caller names it, as in
    // LoadAsync<T>(path, lambda).
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(engine::res::AssetRef<T>)> onDone) {
        ResManager::Ins().LoadAsync<T>(path, std::move(onDone));
    }
    static std::optional<DownloadedFile> ReqFile(std::string_view name) { return ResManager::Ins().ReqFile(name); }
    static bool ReqScene(std::string_view name) { return ResManager::Ins().ReqScene(name); }
    static void ReqSceneAsync(std::string_view name, SceneCallback onDone) {
        ResManager::Ins().ReqSceneAsync(name, std::move(onDone));
    }
    static RequestPtr LoadStreamingAsset(std::string_view path) { return ResManager::Ins().LoadStreamingAsset(path); }
    static void LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone) {
        ResManager::Ins().LoadStreamingAssetAsync(path, std::move(onDone));
    }
    // Takes the same dir and url pair, in the same order, as LoadAsset and RemoveAsset. Both are
    // plain string views, so swapped arguments still compile.
    static bool SaveAsset(std::string_view dir, std::string_view url, const RequestPtr& request) {
        return ResManager::Ins().SaveAsset(dir, url, request);
    }
    static RequestPtr LoadAsset(std::string_view dir, std::string_view url) { return ResManager::Ins().LoadAsset(dir, url); }
    // A caller that gives no limits gets a value-initialised DownloadLimits. The direct LoadAsset
    // has no such parameter.
    static void LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone,
                               DownloadLimits limits = {}) {
        ResManager::Ins().LoadAssetAsync(dir, url, std::move(onDone), limits);
    }
    static bool RemoveAsset(std::string_view dir, std::string_view url) { return ResManager::Ins().RemoveAsset(dir, url); }
};

}  // namespace ZOdirid::Update
