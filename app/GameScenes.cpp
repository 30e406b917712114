#include "app/GameScenes.h"

#include "app/GameComponents.h"
#include "data/localization/LResources.h"
#include "engine/layout/LayoutAssets.h"
#include "engine/layout/LayoutScenes.h"

namespace fourkitchens {

void RegisterGameScenes() {
    RegisterGameComponents();
    // Downloaded patches and language folders apply inside templates too.
    engine::layout::LayoutAssets::SetLoader([](std::string_view path, const engine::res::AssetType& type) {
        return ZOdirid::Localization::LResources::Load(path, type);
    });
    engine::layout::LayoutScenes::Register(kBootScene);
    engine::layout::LayoutScenes::Register(kLobbyScene);
    engine::layout::LayoutScenes::Register(kRestaurantScene);
}

}  // namespace fourkitchens
