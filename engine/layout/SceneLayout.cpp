/*
 * Registers the loader that reads scene layouts from "json" files, and builds a scene's objects
 * from the blueprint it holds.
 */
#include "engine/layout/SceneLayout.h"

#include <memory>
#include <utility>

#include "engine/layout/LayoutReader.h"
#include "engine/res/AssetLoader.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/AssetType.h"

namespace engine::layout {

bool RegisterSceneLayoutLoader() {
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<SceneLayout>(), {"json"}, [](const res::AssetSource& source) {
        return std::make_shared<SceneLayout>(LayoutReader::ReadScene(source));
    }));
    // The value only gives the header's constant something to be initialised with, which is what
    // runs the registration.
    return true;
}

SceneLayout::SceneLayout(Blueprint blueprint) : blueprint_(std::move(blueprint)) {}

std::vector<SceneObject*> SceneLayout::Build() const { return blueprint_.Build(nullptr); }

}  // namespace engine::layout
