#pragma once

#include <memory>

namespace engine::gui {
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
};
