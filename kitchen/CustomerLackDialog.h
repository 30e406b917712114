#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

// The last order is done but the main goal is not met: three more customers from the stock, or one
// for a video; closing it fails the level.
class CustomerLackDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template. PropLackBtn stands in for UsePropBtn while the stock is empty and
    // does nothing.
    engine::Handle<engine::gui::Text> ExtraCustomerNumText;
    engine::Handle<engine::SceneObject> PropLackBtn;
    engine::Handle<engine::SceneObject> UsePropBtn;
    engine::Handle<engine::SceneObject> watchVideoBtn;
    engine::Handle<engine::SceneObject> closeBtn;

    // Covers the level's dialog stack; nothing once the level has ended.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUsePropAddThreeRole();
    void OnWatchVideoAddOneRole();
    void OnCloseBtnClick();

protected:
    void OnCreate() override;

private:
    void OnOneRoleVideo(bool watched);
};

FK_TYPE_NAME(CustomerLackDialog, "CustomerLackDialog")
