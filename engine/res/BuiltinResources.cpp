/*
 * Indexes the files under the assets directory by their path without extension and loads them on
 * demand. Load first gets the state, which is scanned again whenever the root in force differs
 * from the one last indexed, then tries the entry's files in order of extension until a loader
 * fits. Loaded assets are kept inside the index entries, so they are dropped together with the
 * index.
 */
#include "engine/res/BuiltinResources.h"

#include <algorithm>
#include <functional>
#include <string>
#include <system_error>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/JObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/io/LocalFile.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/ResourcePath.h"

namespace engine::res {

namespace {

constexpr const char* kAliasesFile = "ResourceAliases.json";

struct Candidate {
    std::string extension;
    std::filesystem::path file;
};

struct Entry {
    std::vector<Candidate> files;  // by extension
    // Keyed by the loader's type and not by the requested one, so a typed and an untyped load that
    // end at the same loader share one asset.
    std::vector<std::pair<std::type_index, std::shared_ptr<const Asset>>> loaded;
};

// The transparent hash, together with std::equal_to<>, lets Load look up a string_view without
// building a std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

struct State {
    std::filesystem::path root;  // set by SetRoot; empty: the default
    std::filesystem::path indexedRoot;
    bool indexed = false;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries;
};

State& TheState() {
    static State state;
    return state;
}

// Replacing the whole state also drops a root given to SetRoot, so the next load works out the
// default root and indexes again.
void Reset() { TheState() = State(); }
StaticReset resetBuiltinResources{&Reset};

// Worked out anew on each call: once an engine runs, its directory takes over from the source
// tree's, and IndexedState sees the change.
const std::filesystem::path& CurrentRoot() {
    static const std::filesystem::path sourceTreeAssets = FK_SOURCE_ASSETS_DIR;
    const State& state = TheState();
    if (!state.root.empty()) return state.root;
    if (Engine::IsRunning()) return Engine::Current().AssetsDir();
    return sourceTreeAssets;
}

// One dotted part anywhere is enough: ".cache/a.json" and "UI/.a.json" are both hidden.
bool IsHidden(const std::filesystem::path& relative) {
    for (const std::filesystem::path& part : relative)
        if (part.native().starts_with('.')) return true;
    return false;
}

// "ResourceAliases.json" at the root names paths that load another path's files: {"alias": "path"}.
// It lets two resource paths differ only by case while their files do not, so the tree checks out
// on file systems that ignore case.
void AddAliases(State& state, const std::filesystem::path& root) {
    const std::filesystem::path file = root / kAliasesFile;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    ZOdirid::Data::Json::JObjectPtr aliases;
    try {
        aliases = ZOdirid::Data::Json::JObject::Parse(io::LocalFile::Read(file));
    } catch (const std::exception& e) {
        return Log::Error("The resource aliases \"" + file.string() + "\" cannot be read: " + e.what());
    }
    if (!aliases) return;
    for (const std::string& alias : aliases->Keys()) {
        // Aliases join the entries while the loop runs, so one can name an alias handled before it
        // but not one that comes later.
        const auto target = state.entries.find((*aliases)[alias]->OptString());
        if (target == state.entries.end() || state.entries.count(alias)) {
            Log::Error("The resource alias \"" + alias + "\" names no resource or hides one");
            continue;
        }
        std::vector<Candidate> files = target->second.files;  // copied first: the insertion may rehash
        // The alias shares the file list but starts with nothing loaded, so the same file loaded
        // through both paths gives two separate assets.
        state.entries[alias].files = std::move(files);
    }
}

void Index(State& state, const std::filesystem::path& root) {
    state.entries.clear();
    // Recorded before the directory is checked, so a missing one is warned about once and not on
    // each load.
    state.indexedRoot = root;
    state.indexed = true;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        Log::Warning("The assets directory \"" + root.string() + "\" does not exist");
        return;
    }
    const std::filesystem::path streaming = root / "streaming";
    auto it = std::filesystem::recursive_directory_iterator(
        root, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path relative = it->path().lexically_relative(root);
        if (it->path() == streaming || IsHidden(relative)) {
            // Only the directory itself equals the streaming path, so without this the walk would
            // go on into it and index its files.
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(error)) continue;
        const std::string name = relative.generic_string();
        const std::string fileName = relative.filename().string();
        const std::string_view stem = ResourcePath::Stem(fileName);
        // The directory part plus the stem: for "UI/MainBoard.json" the first 17 - 14 = 3
        // characters give "UI/", and the key is "UI/MainBoard".
        const std::string key = name.substr(0, name.size() - fileName.size()) + std::string(stem);
        state.entries[key].files.push_back({std::string(ResourcePath::Extension(fileName)), it->path()});
    }
    // A directory walk has no fixed order. Sorting makes the choice between several fitting files
    // repeatable, "json" before "txt", and has to come before AddAliases, which copies the lists
    // as they are.
    for (auto& [key, entry] : state.entries)
        std::sort(entry.files.begin(), entry.files.end(),
                  [](const Candidate& a, const Candidate& b) { return a.extension < b.extension; });
    AddAliases(state, root);
}

State& IndexedState() {
    State& state = TheState();
    const std::filesystem::path& root = CurrentRoot();
    if (!state.indexed || state.indexedRoot.native() != root.native()) Index(state, root);
    return state;
}

std::shared_ptr<const Asset> LoadCandidate(std::string_view path, const Candidate& file, const AssetLoader& loader,
                                           const std::filesystem::path& root) {
    AssetSource source;
    source.path = path;
    source.extension = file.extension;
    // Relative to the root's parent, so that error texts keep the root's own name, as in
    // "assets/UI/MainBoard.json".
    source.origin = file.file.lexically_relative(root.parent_path()).generic_string();
    try {
        source.bytes = io::LocalFile::Read(file.file);
    } catch (const io::FileReadError& e) {
        throw AssetLoadError(e.what());
    }
    return loader.Load(source);
}

}  // namespace

void BuiltinResources::SetRoot(std::filesystem::path root) {
    // Has to come first, since it replaces the state and would wipe a root stored before it.
    Reset();
    TheState().root = std::move(root);
}

std::filesystem::path BuiltinResources::Root() { return CurrentRoot(); }

std::shared_ptr<const Asset> BuiltinResources::Load(std::string_view path, const AssetType& type) {
    ResourcePath::Check(path);
    State& state = IndexedState();
    auto found = state.entries.find(path);
    if (found == state.entries.end()) return nullptr;
    Entry& entry = found->second;
    for (const Candidate& file : entry.files) {
        const AssetLoader* loader = AssetLoaders::ForFile(type, file.extension);
        // A file that the type's loader does not accept is passed over, so a sibling with another
        // extension can still serve the path.
        if (!loader) continue;
        const std::type_index id = loader->Type().Id();
        for (const auto& [loadedType, asset] : entry.loaded)
            if (loadedType == id) return asset;
        // When this throws, nothing has been cached, and the next load reads the file again.
        std::shared_ptr<const Asset> asset = LoadCandidate(path, file, *loader, state.indexedRoot);
        entry.loaded.emplace_back(id, asset);
        return asset;
    }
    return nullptr;
}

}  // namespace engine::res
