#pragma once

#include <memory>
#include <optional>

#include "engine/gui/Color.h"

namespace engine::gui {
class Button;
class Graphic;
class Material;
}  // namespace engine::gui

// The grey look of disabled UI: one shared material drawn with the shader "UI/Default-Grey".
class MivoGrey {
public:
    MivoGrey() = delete;

    // Creates the grey material; runs once per engine, on first use.
    static void Init();
    static const std::shared_ptr<engine::gui::Material>& UI_Default_Grey_Mat();

    // Grey: the grey material; otherwise originMaterial (null restores the default material).
    static void SetGreyMaterail(engine::gui::Graphic& graphic, bool grey,
                                std::shared_ptr<engine::gui::Material> originMaterial = nullptr);
    // Whether the graphic is drawn with the grey material.
    static bool IsGrey(const engine::gui::Graphic& graphic);

    // Enable: the button stops being interactable and every image under it (inactive ones included)
    // turns grey; otherwise it is interactable again with default materials. The label colour is
    // accepted for callers' sake and has no effect.
    static void SetBtnDisableGrey(engine::gui::Button& button, bool enable,
                                  std::optional<engine::gui::Color> labelColor = std::nullopt);
    // The opposite sense: enable makes the button interactable with default materials.
    static void SetBtnDisableGreySNS(engine::gui::Button& button, bool enable,
                                     std::optional<engine::gui::Color> labelColor = std::nullopt);
};
