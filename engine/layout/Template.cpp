/*
 * Registers the loader that reads templates from "json" files, and makes instances from the
 * blueprint each template holds.
 */
#include "engine/layout/Template.h"

#include <memory>
#include <utility>

#include "engine/layout/LayoutReader.h"
#include "engine/res/AssetLoader.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/AssetType.h"

namespace engine::layout {

bool RegisterTemplateLoader() {
    res::AssetLoaders::Register(res::AssetLoader(res::AssetType::Of<Template>(), {"json"}, [](const res::AssetSource& source) {
        return std::make_shared<Template>(LayoutReader::ReadTemplate(source));
    }));
    return true;
}

Template::Template(Blueprint blueprint) : blueprint_(std::move(blueprint)) {}

// Build returns the roots it made, and the first is the instance; the blueprint must therefore
// have at least one.
SceneObject* Template::Instantiate(SceneObject* parent) const { return blueprint_.Build(parent).front(); }

}  // namespace engine::layout
