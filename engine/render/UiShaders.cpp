/*
 * Registers the renderer's shader names and recognises the grey one by its name, with a null
 * material or one without a shader counting as not grey.
 */
#include "engine/render/UiShaders.h"

#include <string>

#include "engine/gui/Material.h"
#include "engine/gui/Shader.h"

namespace engine::render {

void UiShaders::Register() {
    gui::Shader::Register(std::string(kDefault));
    gui::Shader::Register(std::string(kGrey));
    gui::Shader::Register(std::string(kSpriteTransparent));
    gui::Shader::Register(std::string(kSpriteOpaque));
}

bool UiShaders::IsGrey(const gui::Material* material) {
    return material && material->GetShader() && material->GetShader()->Name() == kGrey;
}

}  // namespace engine::render
