/*
 * Resolves resource paths, scene names, streaming assets and addresses to bytes or loaded objects,
 * preferring files in the download directory. ReadDownloadDir builds the index of that directory,
 * and resource, scene and streaming lookups consult it before falling back to built-in resources,
 * registered scenes or the streaming directory. The asynchronous resource and scene loads keep one
 * queue of callbacks per path or name, and a routine empties it a frame or more later. Loaded
 * objects and scene bundles are cached until the frame after the next scene load. The address
 * cache works apart from the index, with files named by Hash.
 */
#include "data/resources/ResManager.h"

#include <charconv>
#include <exception>
#include <system_error>
#include <utility>

#include "data/json/Wtf8.h"
#include "data/security/FileBytes.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PrivateDirectory.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/ResourcePath.h"

namespace ZOdirid::Update {

using engine::res::AssetType;
using engine::res::Bundle;
using engine::res::BuiltinResources;
using engine::res::ResourcePath;

const engine::Setting<double> kResourceRequestSecondsSetting{"resourceRequestSeconds", 10.0, 0.001, 86400.0};

// Set by Init and reset by OnDestroyed; Ins() makes a new loader whenever this yields null.
engine::Handle<ResManager> ResManager::ins_;

namespace {

// The file name of a resource path's bundle. Main thread only: the text is reused, so the lookup of
// every load does not allocate.
std::string_view WithSplits(std::string_view path) {
    // The returned view points into this string, so the next call overwrites it; use it at once or
    // copy it. "ui/icons/a" becomes "ui_!_icons_!_a", which lets a flat directory hold nested
    // resource paths.
    static std::string name;
    name.clear();
    for (const char c : path) {
        if (c == '/') {
            name += ResManager::DIR_SPLIT;
        } else {
            name += c;
        }
    }
    return name;
}

std::string FileUrl(const std::filesystem::path& file) {
    std::error_code ignored;
    return "file://" + std::filesystem::absolute(file, ignored).string();
}

// One callback that throws a std::exception is logged and the rest still run. Callers pass a
// vector already taken out of its queue, so a callback may request further loads without changing
// the list being walked.
template <class Callback, class Argument>
void CallEach(std::vector<Callback>& callbacks, const Argument& argument, std::string_view what) {
    for (Callback& callback : callbacks) {
        if (!callback) continue;
        try {
            callback(argument);
        } catch (const std::exception& e) {
            engine::Log::Error("A callback of " + std::string(what) + " failed: " + e.what());
        }
    }
}

}  // namespace

ResManager& ResManager::Ins() {
    if (ResManager* existing = ins_.Get()) return *existing;
    engine::SceneObject* object = engine::SceneObject::Create("ResManager(AUTO)");
    object->KeepAcrossLoads();
    ResManager* created = object->AddComponent<ResManager>();
    // Inside a scene build the creation hooks wait; the loader must work at once.
    created->Init();
    return *created;
}

std::string ResManager::FullDownloadDir() {
    // DOWNLOAD_DIR_NAME brings its own leading slash, so trailing ones are dropped first:
    // "/data/app/" gives "/data/app/Update/". An empty data directory gives the relative
    // "Update/".
    std::string dir = engine::Engine::Current().DataDir().string();
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir.empty() ? std::string(DOWNLOAD_DIR_NAME.substr(1)) : dir + std::string(DOWNLOAD_DIR_NAME);
}

// Feeds UTF-16 code units alternately into two running values, then combines them. The arithmetic
// is unsigned so that overflow wraps. The empty string gives 371857150 and "a" gives 372029373.
// Files in the address cache are named by this value, so any change to it makes those already on
// disk unfindable.
std::int32_t ResManager::Hash(std::string_view url) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    std::size_t unit = 0;
    auto add = [&](std::uint32_t c) {
        std::uint32_t& h = unit++ % 2 == 0 ? h1 : h2;
        h = (h * 33u) ^ c;
    };
    std::size_t pos = 0;
    while (pos < url.size()) {
        const char32_t c = Data::Json::Wtf8::Decode(url, pos, true);
        // Code points above the 16-bit range count as two units, a surrogate pair: U+1F600 is
        // added as 0xD83D and then 0xDE00, which also shifts which of the two values the following
        // characters go to.
        if (c >= 0x10000) {
            add(0xD800 + ((c - 0x10000) >> 10));
            add(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            add(c);
        }
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

void ResManager::OnCreate() { Init(); }

void ResManager::Init() {
    // Ins() calls this directly and OnCreate may call it again; the flag keeps the second call
    // from emptying the caches and adding the scene listener twice.
    if (initialized_) return;
    initialized_ = true;
    ins_ = this;
    ReadDownloadDir();
    engine::SceneManager::SceneLoaded().Add(engine::Delegate<void(engine::Scene&, engine::LoadMode)>(this, &ResManager::OnSceneLoaded));
}

void ResManager::OnDestroyed() {
    // The handle is cleared only if it still names this instance, so destroying another one leaves
    // the current loader reachable.
    if (ins_.Get() == this) ins_.Reset();
    // The delegate must be built from the same object and method as in Init, since that is how the
    // listener to remove is identified.
    engine::SceneManager::SceneLoaded().Remove(engine::Delegate<void(engine::Scene&, engine::LoadMode)>(this, &ResManager::OnSceneLoaded));
}

void ResManager::OnSceneLoaded(engine::Scene&, engine::LoadMode) {
    // The bundles are unloaded now but their entries stay until the routine runs, so until then
    // ReqScene still finds the name and does not open the file again.
    for (auto& [name, bundle] : CachedSceneBundles) bundle->Unload();
    StartRoutine(ClearCachesNextFrame());
}

engine::Routine ResManager::ClearCachesNextFrame() {
    co_await engine::NextFrame();
    // Dropping the entries releases only the loader's share; code that still holds an AssetPtr
    // keeps its object.
    CachedObjects.clear();
    CachedSceneBundles.clear();
}

void ResManager::ReadDownloadDir() {
    // Emptied before the directory is touched, so when it is missing or cannot be listed the index
    // stays empty and loads go to the built-in resources.
    DownloadedFiles.clear();
    CachedObjects.clear();
    CachedSceneBundles.clear();
    const std::filesystem::path dir = FullDownloadDir();
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        engine::io::PrivateDirectory::Create(dir, error);
        if (error) engine::Log::Warning("Cannot create the download directory \"" + dir.string() + "\": " + error.message());
        return;
    }
    // The error_code overloads keep a failing listing from throwing. A failure ends the loop, and
    // the entries found before it stay in the index.
    for (auto it = std::filesystem::directory_iterator(dir, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        // Kept apart from the listing's error, so one unreadable entry does not end the loop.
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        std::string name = it->path().filename().string();
        const std::uintmax_t length = it->file_size(fileError);
        // A file whose size cannot be read is still listed, with length 0. The key is the bare
        // file name, extension included, and subdirectories are not searched.
        DownloadedFiles.insert_or_assign(name, DownloadedFile{name, it->path(), fileError ? 0 : length});
    }
    if (error) engine::Log::Warning("Cannot list the download directory \"" + dir.string() + "\": " + error.message());
}

// The pointer leads into DownloadedFiles and is valid only until ReadDownloadDir empties the map.
// The match is exact, so "ui/shop" needs a file named "ui_!_shop" with no extension.
const DownloadedFile* ResManager::FindBundleFile(std::string_view path) const {
    if (DownloadedFiles.empty()) return nullptr;
    auto found = path.find('/') == std::string_view::npos ? DownloadedFiles.find(path) : DownloadedFiles.find(WithSplits(path));
    return found == DownloadedFiles.end() ? nullptr : &found->second;
}

AssetPtr ResManager::LoadFromBundle(std::string_view path, const AssetType& type, std::string bytes,
                                    const std::string& origin) const {
    // The bundle is opened for this one asset and closed on return; null comes back both when it
    // does not open and when it lacks the asset.
    std::unique_ptr<Bundle> bundle = Bundle::Open(std::move(bytes), origin);
    return bundle ? bundle->Load(path, type) : nullptr;
}

AssetPtr ResManager::Load(std::string_view path, const AssetType& type) {
    ResourcePath::Check(path);
    auto cached = CachedObjects.find(path);
    // An entry of another type does not count as a hit; the load goes on, and the emplace below
    // then leaves the older entry in place.
    if (cached != CachedObjects.end() && type.Matches(*cached->second)) return cached->second;
    const DownloadedFile* file = FindBundleFile(path);
    // Built-in resources are used only when no downloaded file has the name. Once one exists,
    // failing to read it or to find the asset in it gives null, not the built-in version. Built-in
    // results are not put in CachedObjects.
    if (!file) return BuiltinResources::Load(path, type);
    std::optional<std::string> bytes = Bundle::ReadFile(file->FullName);
    if (!bytes) return nullptr;
    AssetPtr asset = LoadFromBundle(path, type, std::move(*bytes), file->Name);
    if (asset) CachedObjects.emplace(std::string(path), asset);
    return asset;
}

void ResManager::LoadAsync(std::string_view path, const AssetType& type, LoadCallback onDone) {
    ResourcePath::Check(path);
    auto cached = CachedObjects.find(path);
    if (cached != CachedObjects.end() && type.Matches(*cached->second)) {
        // Called directly, not through CallEach, so an exception from the callback reaches the
        // caller of LoadAsync.
        if (onDone) onDone(cached->second);
        return;
    }
    auto queue = AsyncLoadingQueue.find(path);
    // An entry in the queue means that a routine for this path is already under way; Deliver
    // removes the entry when it ends.
    if (queue != AsyncLoadingQueue.end()) {
        queue->second.push_back(std::move(onDone));
        return;
    }
    AsyncLoadingQueue[std::string(path)].push_back(std::move(onDone));
    // A downloaded file's bytes are read now, so a later change of the directory cannot tear them.
    if (const DownloadedFile* file = FindBundleFile(path)) {
        // The path and file name are copied into the routine, so they outlive the caller's view
        // and a new listing. The type is passed as a pointer, so the object given to LoadAsync
        // must live until the load has run.
        StartRoutine(RunBundleLoad(std::string(path), &type, Bundle::ReadFile(file->FullName), file->Name));
    } else {
        StartRoutine(RunBuiltinLoad(std::string(path), &type));
    }
}

engine::Routine ResManager::RunBundleLoad(std::string path, const AssetType* type, std::optional<std::string> bytes,
                                          std::string origin) {
    co_await engine::NextFrame();
    AssetPtr asset;
    // A failure must still reach Deliver: otherwise the queue entry would remain, and later
    // callers of the path would join it and never be called.
    try {
        if (bytes) asset = LoadFromBundle(path, *type, std::move(*bytes), origin);
    } catch (const std::exception& e) {
        engine::Log::Error("Loading \"" + path + "\" failed: " + e.what());
    }
    // Cached before the callbacks run, so a callback that loads the same path finds it there.
    if (asset) CachedObjects.emplace(path, asset);
    Deliver(path, asset);
}

engine::Routine ResManager::RunBuiltinLoad(std::string path, const AssetType* type) {
    co_await engine::NextFrame();
    AssetPtr asset;
    try {
        asset = BuiltinResources::Load(path, *type);
    } catch (const std::exception& e) {
        engine::Log::Error("Loading \"" + path + "\" failed: " + e.what());
    }
    Deliver(path, asset);
}

void ResManager::Deliver(const std::string& path, const AssetPtr& asset) {
    auto queue = AsyncLoadingQueue.find(path);
    if (queue == AsyncLoadingQueue.end()) return;
    // The callbacks are moved out and the entry erased before any of them runs, so a callback
    // asking for this path again starts a fresh load. A null asset is delivered too, which is how
    // callers learn of a failure.
    std::vector<LoadCallback> callbacks = std::move(queue->second);
    AsyncLoadingQueue.erase(queue);
    CallEach(callbacks, asset, "the load of \"" + path + "\"");
}

std::optional<DownloadedFile> ResManager::ReqFile(std::string_view name) const {
    auto found = DownloadedFiles.find(name);
    if (found == DownloadedFiles.end()) return std::nullopt;
    // Returned as a copy, so it stays usable after the directory is listed again.
    return found->second;
}

std::unique_ptr<Bundle> ResManager::OpenSceneBundle(std::string_view name) const {
    // The name has to match twice: as the whole file name here and as a scene inside the bundle
    // below.
    auto file = DownloadedFiles.find(name);
    if (file == DownloadedFiles.end()) return nullptr;
    std::optional<std::string> bytes = Bundle::ReadFile(file->second.FullName);
    if (!bytes) return nullptr;
    std::unique_ptr<Bundle> bundle = Bundle::Open(std::move(*bytes), file->second.Name);
    return bundle && bundle->HasScene(name) ? std::move(bundle) : nullptr;
}

// Asks the engine and not the bundle cache, so a registered scene counts even without a downloaded
// bundle.
bool ResManager::CanLoadScene(std::string_view name) const { return engine::SceneManager::IsRegistered(name); }

bool ResManager::ReqScene(std::string_view name) {
    if (!CachedSceneBundles.contains(name)) {
        // Only a success is remembered; after a failure the next call tries the file again. The
        // map owns the bundle and keeps it open for the coming scene load.
        if (std::unique_ptr<Bundle> bundle = OpenSceneBundle(name)) CachedSceneBundles.emplace(std::string(name), std::move(bundle));
    }
    return CanLoadScene(name);
}

void ResManager::ReqSceneAsync(std::string_view name, SceneCallback onDone) {
    // With the bundle already open, or no file to open, there is nothing to wait for and the
    // callback runs before this returns.
    if (CachedSceneBundles.contains(name) || !DownloadedFiles.contains(name)) {
        if (onDone) onDone(CanLoadScene(name));
        return;
    }
    auto queue = AsyncLoadingSceneQueue.find(name);
    if (queue != AsyncLoadingSceneQueue.end()) {
        queue->second.push_back(std::move(onDone));
        return;
    }
    AsyncLoadingSceneQueue[std::string(name)].push_back(std::move(onDone));
    StartRoutine(RunSceneLoad(std::string(name)));
}

engine::Routine ResManager::RunSceneLoad(std::string name) {
    co_await engine::NextFrame();
    // Checked again because ReqScene may have opened the same bundle during the frame of waiting.
    if (!CachedSceneBundles.contains(name)) {
        if (std::unique_ptr<Bundle> bundle = OpenSceneBundle(name)) CachedSceneBundles.emplace(name, std::move(bundle));
    }
    auto queue = AsyncLoadingSceneQueue.find(name);
    if (queue == AsyncLoadingSceneQueue.end()) co_return;
    std::vector<SceneCallback> callbacks = std::move(queue->second);
    AsyncLoadingSceneQueue.erase(queue);
    CallEach(callbacks, CanLoadScene(name), "the scene bundle \"" + name + "\"");
}

std::string ResManager::GetUpdatedStreamingAssetPath(std::string_view path) const {
    ResourcePath::Check(path);
    // Directory and extension are left out of the lookup, so "cfg/items.json" is replaced by a
    // downloaded file named "items".
    auto downloaded = DownloadedFiles.find(ResourcePath::Stem(ResourcePath::LastSegment(path)));
    if (downloaded != DownloadedFiles.end()) return FileUrl(downloaded->second.FullName);
    std::string joined = engine::Engine::Current().StreamingAssetsDir().string();
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += path;
    if (joined.find("://") != std::string::npos) return joined;
    return FileUrl(joined);
}

double ResManager::RequestSeconds() { return engine::Engine::Current().GetSettings().Get(kResourceRequestSecondsSetting); }

RequestPtr ResManager::LoadStreamingAsset(std::string_view path) const {
    RequestPtr request = engine::io::WebRequest::Get(GetUpdatedStreamingAssetPath(path));
    // Blocks the calling thread until the request ends or the time limit passes.
    request->Wait(RequestSeconds());
    return request;
}

void ResManager::LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone) {
    // The address is settled now, so a new listing before the next frame does not change which
    // file is read.
    StartRoutine(RunRequest({.url = GetUpdatedStreamingAssetPath(path)}, std::move(onDone)));
}

engine::Routine ResManager::RunRequest(engine::io::WebRequestOptions options, RequestCallback onDone) {
    co_await engine::NextFrame();
    RequestPtr request = engine::io::WebRequest::Send(std::move(options));
    const double seconds = RequestSeconds();
    // Counted from the sending of the request and in unscaled time, so slowing or pausing the game
    // does not stretch the limit.
    const double start = engine::Time::UnscaledTimeSinceStart();
    while (!request->IsDone() && engine::Time::UnscaledTimeSinceStart() - start < seconds) co_await engine::NextFrame();
    if (!request->IsDone()) request->TimeOut(seconds);
    // A list of one, to get CallEach's handling of empty callbacks and exceptions.
    std::vector<RequestCallback> callbacks{std::move(onDone)};
    CallEach(callbacks, request, "the request of \"" + request->Url() + "\"");
}

std::string ResManager::CachePath(std::string_view dir, std::string_view url) {
    // Enough for any 32-bit value: the longest, "-2147483648", has 11 characters.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, Hash(url)).ptr;
    // No separator is added, so dir should end in one: "cache/" with the address "a" gives
    // "cache/372029373", while "cache" gives "cache372029373".
    return std::string(dir) + std::string(digits, end);
}

bool ResManager::SaveAsset(std::string_view dir, std::string_view url, const RequestPtr& request) const {
    const std::filesystem::path file = CachePath(dir, url);
    try {
        // An existing file counts as success whatever state the request is in, and is not
        // rewritten; call RemoveAsset first to replace it.
        if (std::filesystem::exists(file)) return true;
        if (!request || !request->IsDone() || request->Failed()) {
            engine::Log::Warning("Not caching \"" + std::string(url) + "\": " +
                                 (!request            ? std::string("there is no request")
                                  : request->Failed() ? request->Error()
                                                      : std::string("the request has not finished")));
            return false;
        }
        if (file.has_parent_path()) engine::io::PrivateDirectory::Create(file.parent_path());
        Security::FileBytes::Write(file, request->Bytes());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Caching \"" + std::string(url) + "\" as \"" + file.string() + "\" failed: " + e.what());
        return false;
    }
}

RequestPtr ResManager::LoadAsset(std::string_view dir, std::string_view url) const {
    const std::filesystem::path file = CachePath(dir, url);
    std::error_code error;
    // If the existence check itself fails, the address is fetched as though nothing were cached.
    // The reply is not stored here; that takes a call to SaveAsset.
    RequestPtr request = engine::io::WebRequest::Get(std::filesystem::exists(file, error) ? FileUrl(file) : std::string(url));
    request->Wait(RequestSeconds());
    return request;
}

void ResManager::LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone, DownloadLimits limits) {
    const std::filesystem::path file = CachePath(dir, url);
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        // The limits are left out on purpose: secureOnly rules out local files, so it would refuse
        // the cache's own copy.
        StartRoutine(RunRequest({.url = FileUrl(file)}, std::move(onDone)));
        return;
    }
    StartRoutine(RunRequest({.url = std::string(url), .maxBytes = limits.maxBytes, .secureOnly = limits.secureOnly},
                            std::move(onDone)));
}

bool ResManager::RemoveAsset(std::string_view dir, std::string_view url) const {
    const std::filesystem::path file = CachePath(dir, url);
    std::error_code error;
    // A file that simply does not exist leaves the error clear and counts as removed; false here
    // means the check itself failed.
    if (!std::filesystem::exists(file, error)) return !error;
    return std::filesystem::remove(file, error) && !error;
}

}  // namespace ZOdirid::Update
