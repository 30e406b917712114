/*
 * Registers an immediate-mode callback that flips the grey look on each click. It keeps no flag of
 * its own: the current state is read back through IsGrey.
 */
#include "ui/TestMivoGrey.h"

#include "engine/gui/Graphic.h"
#include "engine/gui/ImmediateGui.h"
#include "ui/MivoGrey.h"

void TestMivoGrey::OnCreate() {
    engine::gui::ImmediateGui::Add(*this, [this] { OnGUI(); });
}

void TestMivoGrey::OnGUI() {
    if (!engine::gui::ImmediateGui::Button(kButtonRect, "Toggle")) return;
    if (engine::gui::Graphic* graphic = GetComponent<engine::gui::Graphic>())
        MivoGrey::SetGreyMaterail(*graphic, !MivoGrey::IsGrey(*graphic));
}
