#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ReferenceFields.h"
#include "ui/SimpleScroller.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The booster shop, on the stack of whichever scene is active. Inside a level it stops the level's
// time while it is open.
class ShopDialog : public VUI::UIBehaviour {
public:
    engine::Handle<SimpleScroller> PropScroller;
    engine::Handle<engine::SceneObject> BackBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("PropScroller", &ShopDialog::PropScroller);
        v.Field("BackBtn", &ShopDialog::BackBtn);
    }

    // Seconds after the first fill at which the list is filled again.
    static constexpr float kRefillDelay = 0.1f;

    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;
    void OnBackBtnClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Fill();
};

}  // namespace UI

FK_TYPE_NAME(UI::ShopDialog, "UI.ShopDialog")
