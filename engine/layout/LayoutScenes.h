#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/layout/SceneLayout.h"

namespace engine::layout {

// Scenes made from layout files: a scene registered here is built from "Scenes/<name>" each time it
// loads, read through the scene source (the built-in resources unless the game points it at
// downloaded scene bundles). A missing or faulty file fails the build with an error naming it.
class LayoutScenes {
public:
    // The scene layout at a resource path, or null when there is none.
    using Source = std::function<std::shared_ptr<const SceneLayout>(std::string_view path)>;

    // Registers the scene with the running engine (see SceneManager::Register).
    static void Register(std::string name);
    // Null: back to the built-in resources. Each engine starts with them.
    static void SetSource(Source source);
    // "Scenes/<name>".
    static std::string PathOf(std::string_view name);
    // The layout of the scene; throws res::AssetLoadError when it is missing or faulty.
    static std::shared_ptr<const SceneLayout> Load(std::string_view name);
};

}  // namespace engine::layout
