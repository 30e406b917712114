#include "engine/layout/SceneLayout.h"

#include <memory>
#include <utility>

#include "engine/layout/LayoutReader.h"
#include "engine/res/AssetLoader.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/AssetType.h"

namespace engine::layout {

namespace {

// Scenes load by resource path like every other asset, so downloaded bundles can replace them.
// Registered when this file is linked, which building a scene from its layout does.
[[maybe_unused]] const bool registered = [] {
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<SceneLayout>(), {"json"}, [](const res::AssetSource& source) {
        return std::make_shared<SceneLayout>(LayoutReader::ReadScene(source));
    }));
    return true;
}();

}  // namespace

SceneLayout::SceneLayout(Blueprint blueprint) : blueprint_(std::move(blueprint)) {}

std::vector<SceneObject*> SceneLayout::Build() const { return blueprint_.Build(nullptr); }

}  // namespace engine::layout
