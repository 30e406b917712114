#include "engine/layout/Template.h"

#include <memory>
#include <utility>

#include "engine/layout/LayoutReader.h"
#include "engine/res/AssetLoader.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/AssetType.h"

namespace engine::layout {

namespace {

// Templates load by resource path like every other asset, so downloaded bundles can replace them.
// Registered when this file is linked, which instantiating or nesting a template does.
[[maybe_unused]] const bool registered = [] {
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<Template>(), {"json"}, [](const res::AssetSource& source) {
        return std::make_shared<Template>(LayoutReader::ReadTemplate(source));
    }));
    return true;
}();

}  // namespace

Template::Template(Blueprint blueprint) : blueprint_(std::move(blueprint)) {}

const Blueprint& Template::GetBlueprint() const { return blueprint_; }

SceneObject* Template::Instantiate(SceneObject* parent) const { return blueprint_.Build(parent).front(); }

}  // namespace engine::layout
