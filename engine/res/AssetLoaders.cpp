/*
 * Holds one process-wide table of loaders keyed by asset type and a second table that maps a file
 * extension to the type whose loader reads it by default. A typed request goes through the first
 * table and then asks the loader whether it accepts the extension; an untyped one starts from the
 * extension and ends in the first table. Both tables are built on first use, with the text loader
 * already in them.
 */
#include "engine/res/AssetLoaders.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/res/TextAsset.h"

namespace engine::res {

namespace {

const std::vector<std::string>& TextExtensions() {
    static const std::vector<std::string> extensions{"txt", "json", "bytes", "csv", "xml"};
    return extensions;
}

struct Registry {
    std::unordered_map<std::type_index, AssetLoader> loaders;
    std::map<std::string, std::type_index, std::less<>> defaults;

    Registry() {
        const AssetType& text = AssetType::Of<TextAsset>();
        loaders.emplace(text.Id(), AssetLoader(text, TextExtensions(), [](const AssetSource& source) {
                            return std::make_shared<TextAsset>(source.bytes);
                        }));
        for (const std::string& extension : TextExtensions()) defaults.emplace(extension, text.Id());
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void AssetLoaders::Register(AssetLoader loader) {
    auto& loaders = TheRegistry().loaders;
    const std::type_index id = loader.Type().Id();
    auto found = loaders.find(id);
    if (found == loaders.end()) {
        loaders.emplace(id, std::move(loader));
    } else {
        // Assigning in place keeps the map node, so pointers handed out by Find stay valid but now
        // lead to the new loader.
        found->second = std::move(loader);
    }
}

void AssetLoaders::SetDefault(std::string extension, const AssetType& type) {
    // Called only for its throw: a default is stored only for a type that already has a loader,
    // which is why ForFile can use at() on the loader table.
    For(type);
    TheRegistry().defaults.insert_or_assign(std::move(extension), type.Id());
}

const AssetLoader* AssetLoaders::Find(const AssetType& type) {
    auto& loaders = TheRegistry().loaders;
    auto found = loaders.find(type.Id());
    return found == loaders.end() ? nullptr : &found->second;
}

const AssetLoader& AssetLoaders::For(const AssetType& type) {
    if (const AssetLoader* loader = Find(type)) return *loader;
    throw std::logic_error("No loader is registered for assets of type " + type.Name());
}

const AssetLoader* AssetLoaders::ForFile(const AssetType& type, std::string_view extension) {
    if (!type.IsAny()) {
        const AssetLoader& loader = For(type);
        return loader.Accepts(extension) ? &loader : nullptr;
    }
    Registry& registry = TheRegistry();
    auto found = registry.defaults.find(extension);
    return found == registry.defaults.end() ? nullptr : &registry.loaders.at(found->second);
}

}  // namespace engine::res
