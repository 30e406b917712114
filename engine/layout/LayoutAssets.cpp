/*
 * Sends each asset load to one process-wide loader, or to the built-in resources while that loader
 * is empty.
 */
#include "engine/layout/LayoutAssets.h"

#include <utility>

#include "engine/core/StaticReset.h"
#include "engine/res/BuiltinResources.h"

namespace engine::layout {

namespace {

// Being a function-local static, the loader is built on first use, whichever file's static
// initializers run first.
LayoutAssets::Loader& TheLoader() {
    static LayoutAssets::Loader loader;
    return loader;
}

void Reset() { TheLoader() = nullptr; }
StaticReset resetLoader{&Reset};

}  // namespace

void LayoutAssets::SetLoader(Loader loader) { TheLoader() = std::move(loader); }

std::shared_ptr<const res::Asset> LayoutAssets::Load(std::string_view path, const res::AssetType& type) {
    const Loader& loader = TheLoader();
    return loader ? loader(path, type) : res::BuiltinResources::Load(path, type);
}

}  // namespace engine::layout
