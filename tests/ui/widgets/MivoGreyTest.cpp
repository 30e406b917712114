/*
 * Runs two button setters through a table and checks the button's interaction and the grey state
 * of the images on and below it. The two read their flag in opposite senses: true disables and
 * greys with SetBtnDisableGrey, but enables and restores colour with SetBtnDisableGreySNS.
 */
#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "ui/MivoGrey.h"

using engine::gui::Button;
using engine::gui::Image;

namespace {

class MivoGreyTest : public ui_test::UiTest {};

struct GreyCase {
    const char* what;
    // Both setters are static and share this signature, so one loop can call either through the
    // pointer.
    void (*set)(Button&, bool, std::optional<engine::gui::Color>);
    // The flag passed to the setter; the two fields after it are the state expected from it.
    bool enable;
    bool interactable;
    bool grey;
};

}  // namespace

TEST_F(MivoGreyTest, ButtonSettersSwitchInteractionAndEveryImageUnderTheButton) {
    const GreyCase cases[] = {
        {"disable grey on", &MivoGrey::SetBtnDisableGrey, true, false, true},
        {"disable grey off", &MivoGrey::SetBtnDisableGrey, false, true, false},
        {"social sense on", &MivoGrey::SetBtnDisableGreySNS, true, true, false},
        {"social sense off", &MivoGrey::SetBtnDisableGreySNS, false, false, true},
    };
    for (const GreyCase& c : cases) {
        engine::SceneObject* root = engine::SceneObject::Create("Button");
        auto* button = root->AddComponent<Button>();
        auto* face = root->AddComponent<Image>();
        auto* icon = engine::SceneObject::Create("Icon", root)->AddComponent<Image>();
        engine::SceneObject* badgeObject = engine::SceneObject::Create("Badge", root);
        auto* badge = badgeObject->AddComponent<Image>();
        // An inactive child must be switched too, or it would show the wrong state once it is
        // activated.
        badgeObject->SetActive(false);
        auto* label = engine::SceneObject::Create("Label", root)->AddComponent<engine::gui::Text>();
        // Start from the opposite state, so that doing nothing fails.
        c.set(*button, !c.enable, engine::gui::Color{1, 0, 0, 1});
        // The first call passed a colour and this one passes none, so both forms of the optional
        // argument are used.
        c.set(*button, c.enable, std::nullopt);

        EXPECT_EQ(button->Interactable(), c.interactable) << c.what;
        for (Image* image : {face, icon, badge}) {
            EXPECT_EQ(MivoGrey::IsGrey(*image), c.grey) << c.what << ": " << image->Name();
            if (!c.grey) {
                EXPECT_EQ(image->GetMaterial(), nullptr) << c.what << ": back to the default material";
            }
        }
        EXPECT_FALSE(MivoGrey::IsGrey(*label)) << c.what << ": only images turn grey";
        root->Destroy();
    }
}
