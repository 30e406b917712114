/*
 * Gathers a material's shader looks, stencil test and main texture placement into one value, so
 * that drawing code need not query the material again.
 */
#include "engine/render/MaterialLook.h"

#include "engine/gui/Material.h"
#include "engine/render/UiShaders.h"

namespace engine::render {

namespace {
constexpr std::string_view kTextureProperty = "_MainTex";
}

MaterialLook MaterialLook::Of(const gui::Material* material) {
    MaterialLook look;
    if (!material) return look;
    look.grey = UiShaders::IsGrey(material);
    // A material may lack a shader, so that is tested before the name is read; without one it is
    // not opaque.
    look.opaque = material->GetShader() && material->GetShader()->Name() == UiShaders::kSpriteOpaque;
    look.stencilled = gui::StencilSettings::Of(*material, look.stencil);
    look.movesTexture = material->MovesTexture(kTextureProperty);
    look.textureOffset = material->GetTextureOffset(kTextureProperty);
    look.textureScale = material->GetTextureScale(kTextureProperty);
    return look;
}

}  // namespace engine::render
