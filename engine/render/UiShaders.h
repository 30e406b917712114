#pragma once

#include <string_view>

namespace engine::gui {
class Material;
}

namespace engine::render {

// The shaders the renderer draws UI with, registered under the names the game looks them up by: the
// default look, the greyscale look of disabled buttons, and the unlit sprite looks of textured meshes.
class UiShaders {
public:
    static constexpr std::string_view kDefault = "UI/Default";
    static constexpr std::string_view kGrey = "UI/Default-Grey";
    static constexpr std::string_view kSpriteTransparent = "Unlit/Sprite/Transparent";
    static constexpr std::string_view kSpriteOpaque = "Unlit/Sprite/Opaque";

    // Registers them all in the running engine's shader table; needed again in every new engine.
    static void Register();
    // Whether a material draws its graphic in greyscale.
    static bool IsGrey(const gui::Material* material);
};

}  // namespace engine::render
