#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/resources/DownloadedFile.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/io/WebRequest.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetRef.h"
#include "engine/res/AssetType.h"
#include "engine/res/Bundle.h"
#include "engine/res/DataAssetLoader.h"

namespace ZOdirid::Update {

using AssetPtr = std::shared_ptr<const engine::res::Asset>;
using RequestPtr = std::shared_ptr<engine::io::WebRequest>;
using LoadCallback = std::function<void(const AssetPtr&)>;
using SceneCallback = std::function<void(bool)>;
using RequestCallback = std::function<void(const RequestPtr&)>;

// What a download of the address cache may do; the cache's own files are read whatever they say.
struct DownloadLimits {
    // A larger reply fails the download; 0: no limit.
    std::uint64_t maxBytes = 0;
    // Only https, for the address and every redirect; never a local file.
    bool secureOnly = false;
};

// How long a read of a streaming asset or of an address may take before it fails with a time-out.
extern const engine::Setting<double> kResourceRequestSecondsSetting;

// The resource loader: resources from files the patch update downloaded first, the built-in ones
// otherwise; streaming assets, downloaded scene bundles and a file cache of downloads by address.
// One instance per run, on a scene object kept across loads; everything runs on the main thread.
class ResManager final : public engine::Component {
public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    static constexpr std::string_view DIR_SPLIT = "_!_";

    // The instance; the first use makes it on a new object "ResManager(AUTO)".
    static ResManager& Ins();
    // The persistent data directory followed by "/Update/".
    static std::string FullDownloadDir();
    // The 32-bit hash of an address that names its file in the address cache.
    static std::int32_t Hash(std::string_view url);

    // The resource at the path: from a downloaded bundle (then cached until the next scene load),
    // else built in; null when neither has it. A path that would leave its directory throws
    // engine::res::ResourcePathError.
    AssetPtr Load(std::string_view path, const engine::res::AssetType& type = engine::res::AssetType::Any());
    template <class T>
    engine::res::AssetRef<T> Load(std::string_view path) {
        return Typed<T>(Load(path, engine::res::DataAssetLoader::TypeOf<T>()), path);
    }
    // The same in a later frame; callers of one path share one load and are called back in order. A
    // cached path calls back before this returns.
    void LoadAsync(std::string_view path, const engine::res::AssetType& type, LoadCallback onDone);
    void LoadAsync(std::string_view path, LoadCallback onDone) {
        LoadAsync(path, engine::res::AssetType::Any(), std::move(onDone));
    }
    template <class T>
    void LoadAsync(std::string_view path, std::function<void(engine::res::AssetRef<T>)> onDone) {
        LoadCallback typed;
        if (onDone)
            typed = [onDone = std::move(onDone), path = std::string(path)](const AssetPtr& asset) { onDone(Typed<T>(asset, path)); };
        LoadAsync(path, engine::res::DataAssetLoader::TypeOf<T>(), std::move(typed));
    }

    // The downloaded file of that file name (not a resource path), or nothing.
    std::optional<DownloadedFile> ReqFile(std::string_view name) const;
    // Opens the downloaded scene bundle of that name; whether the engine can now load the scene.
    bool ReqScene(std::string_view name);
    void ReqSceneAsync(std::string_view name, SceneCallback onDone);

    // The address of a streaming asset: a downloaded file of the same base name first.
    std::string GetUpdatedStreamingAssetPath(std::string_view path) const;
    // Reads a streaming asset; the request has finished or failed (at the latest at the time-out).
    RequestPtr LoadStreamingAsset(std::string_view path) const;
    void LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone);

    // The address cache: the file for url in dir is dir followed by the decimal Hash(url).
    // Writes a finished, successful request's bytes unless the file exists; false (logged) otherwise.
    bool SaveAsset(std::string_view dir, std::string_view url, const RequestPtr& request) const;
    // Reads the cached file of url, else url itself; finished or failed at the latest at the time-out.
    RequestPtr LoadAsset(std::string_view dir, std::string_view url) const;
    void LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone, DownloadLimits limits = {});
    // Deletes the cached file; true when it is gone.
    bool RemoveAsset(std::string_view dir, std::string_view url) const;

    // Lists the download directory again (creating it when missing) and empties the object and scene
    // caches. Loads still waiting keep their callers.
    void ReadDownloadDir();

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    template <class V>
    using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

    template <class T>
    static engine::res::AssetRef<T> Typed(const AssetPtr& asset, std::string_view path) {
        if (!asset) return engine::res::AssetRef<T>::Missing(path);
        return engine::res::AssetRef<T>(std::static_pointer_cast<const T>(asset));
    }

    void Init();
    const DownloadedFile* FindBundleFile(std::string_view path) const;
    AssetPtr LoadFromBundle(std::string_view path, const engine::res::AssetType& type, std::string bytes,
                            const std::string& origin) const;
    std::unique_ptr<engine::res::Bundle> OpenSceneBundle(std::string_view name) const;
    bool CanLoadScene(std::string_view name) const;
    static std::string CachePath(std::string_view dir, std::string_view url);
    static double RequestSeconds();

    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    engine::Routine ClearCachesNextFrame();
    engine::Routine RunBundleLoad(std::string path, const engine::res::AssetType* type,
                                  std::optional<std::string> bytes, std::string origin);
    engine::Routine RunBuiltinLoad(std::string path, const engine::res::AssetType* type);
    engine::Routine RunSceneLoad(std::string name);
    engine::Routine RunRequest(engine::io::WebRequestOptions options, RequestCallback onDone);
    void Deliver(const std::string& path, const AssetPtr& asset);

    static engine::Handle<ResManager> ins_;

    bool initialized_ = false;
    StringMap<DownloadedFile> DownloadedFiles;
    StringMap<AssetPtr> CachedObjects;
    StringMap<std::unique_ptr<engine::res::Bundle>> CachedSceneBundles;
    std::map<std::string, std::vector<LoadCallback>, std::less<>> AsyncLoadingQueue;
    std::map<std::string, std::vector<SceneCallback>, std::less<>> AsyncLoadingSceneQueue;
};

}  // namespace ZOdirid::Update
