/*
 * Registers scenes whose content is built from a layout: the name leads to a resource path, the
 * path to a layout from the set source or, without one, from the built-in resources.
 */
#include "engine/layout/LayoutScenes.h"

#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/AssetType.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/ResourcePath.h"

namespace engine::layout {

namespace {

LayoutScenes::Source& TheSource() {
    static LayoutScenes::Source source;
    return source;
}

void Reset() { TheSource() = nullptr; }
StaticReset resetSource{&Reset};

}  // namespace

void LayoutScenes::Register(std::string name) {
    // Refuses a bad path at registration instead of when the scene is built.
    res::ResourcePath::Check(PathOf(name));
    // The lambda needs its own copy, as name is moved away in the same call.
    std::string sceneName = name;
    // The layout is loaded each time the callback runs, so a source set after registration still
    // applies.
    SceneManager::Register(std::move(name), [sceneName = std::move(sceneName)](Scene&) { Load(sceneName)->Build(); });
}

void LayoutScenes::SetSource(Source source) { TheSource() = std::move(source); }

std::string LayoutScenes::PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

std::shared_ptr<const SceneLayout> LayoutScenes::Load(std::string_view name) {
    const std::string path = PathOf(name);
    const Source& source = TheSource();
    std::shared_ptr<const SceneLayout> layout =
        source ? source(path)
               : std::static_pointer_cast<const SceneLayout>(res::BuiltinResources::Load(path, res::AssetType::Of<SceneLayout>()));
    if (!layout) throw res::AssetLoadError("The scene layout " + res::ResourcePath::Quote(path) + " does not exist");
    return layout;
}

}  // namespace engine::layout
