/*
 * Prepares a running engine to build the game's scenes from layouts. Component types, shaders and
 * asset loaders are registered ahead of the scenes that depend on them, and references inside
 * layouts are routed through the localized resource loader.
 */
#include "app/GameScenes.h"

#include "app/GameComponents.h"
#include "data/localization/LResources.h"
#include "engine/layout/LayoutAssets.h"
#include "engine/layout/LayoutScenes.h"
#include "engine/platform/AudioAssets.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/UiShaders.h"

namespace fourkitchens {

void RegisterGameScenes() {
    RegisterGameComponents();
    engine::render::UiShaders::Register();
    engine::render::ImageAssets::Register();
    engine::platform::AudioAssets::Register();
    // Downloaded patches and language folders apply inside templates too.
    engine::layout::LayoutAssets::SetLoader([](std::string_view path, const engine::res::AssetType& type) {
        return ZOdirid::Localization::LResources::Load(path, type);
    });
    // The order sets the build indexes: boot is 0, the lobby 1 and the restaurant 2.
    engine::layout::LayoutScenes::Register(kBootScene);
    engine::layout::LayoutScenes::Register(kLobbyScene);
    engine::layout::LayoutScenes::Register(kRestaurantScene);
}

}  // namespace fourkitchens
