#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

// A timed level's clock ran out with the goal unmet: more time from the stock, for diamonds or for
// a video; closing it fails the level.
class TimeLackDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template. The use handler tests no stock, so PropLackBtn lies over useBtn
    // and takes its taps while the stock is empty.
    engine::Handle<engine::gui::Text> Extra30STimeNumText;
    engine::Handle<engine::SceneObject> PropLackBtn;
    engine::Handle<engine::SceneObject> useBtn;
    engine::Handle<engine::SceneObject> buyBtn;
    engine::Handle<engine::SceneObject> watchVideoBtn;
    engine::Handle<engine::SceneObject> closeBtn;

    // Stops the level and covers the level's dialog stack; nothing once the level has ended.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUseBtnClick();
    void OnBuyPropBtnClick();
    void OnWatchVideoBtnClick();
    void OnCloseBtnClick();

protected:
    void OnCreate() override;

private:
    void OnTimeVideo(bool watched);
    // The clock gains the seconds and the level runs on.
    static void AddTime(int seconds);
};

FK_TYPE_NAME(TimeLackDialog, "TimeLackDialog")
