/*
 * Switches UI graphics between their normal look and a shared grey material held in a file-level
 * pointer. The material is created lazily: the first grey request goes through
 * UI_Default_Grey_Mat, which calls Init. The button helpers come down to SetGreyMaterail, which
 * stores nothing about the previous material.
 */
#include "ui/MivoGrey.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Button.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Image.h"
#include "engine/gui/Material.h"
#include "engine/gui/Shader.h"

namespace {

std::shared_ptr<engine::gui::Material> greyMaterial;

// With the pointer empty, the next UI_Default_Grey_Mat call runs Init again and makes a new
// material.
void ResetGreyMaterial() { greyMaterial.reset(); }

}  // namespace

void MivoGrey::Init() {
    engine::StaticReset::Register(&ResetGreyMaterial);
    std::shared_ptr<engine::gui::Shader> shader = engine::gui::Shader::Find("UI/Default-Grey");
    if (!shader) engine::Log::Error("没有找到UI/Default-Grey，你是否移除了它?");
    greyMaterial = std::make_shared<engine::gui::Material>(shader);
    greyMaterial->SetName("UI/Default-Grey");
}

const std::shared_ptr<engine::gui::Material>& MivoGrey::UI_Default_Grey_Mat() {
    if (!greyMaterial) Init();
    return greyMaterial;
}

void MivoGrey::SetGreyMaterail(engine::gui::Graphic& graphic, bool grey,
                               std::shared_ptr<engine::gui::Material> originMaterial) {
    graphic.SetMaterial(grey ? UI_Default_Grey_Mat() : std::move(originMaterial));
}

// Compares pointers, so another material with the same shader does not count. Testing greyMaterial
// first keeps a null material from matching before Init has run.
bool MivoGrey::IsGrey(const engine::gui::Graphic& graphic) {
    return greyMaterial && graphic.GetMaterial() == greyMaterial;
}

void MivoGrey::SetBtnDisableGrey(engine::gui::Button& button, bool enable, std::optional<engine::gui::Color>) {
    // Here enable means "turn the disabled look on", hence the negation.
    button.SetInteractable(!enable);
    for (engine::gui::Image* image : button.Owner().GetComponentsInChildren<engine::gui::Image>(true))
        SetGreyMaterail(*image, enable);
}

void MivoGrey::SetBtnDisableGreySNS(engine::gui::Button& button, bool enable,
                                    std::optional<engine::gui::Color> labelColor) {
    SetBtnDisableGrey(button, !enable, labelColor);
}
