#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

// The win dialog: pays the level's rewards, records its stars and what they open, and leads back
// to the lobby. A video may pay the coins once more.
class LevelSucceedDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template.
    engine::Handle<engine::gui::Text> cutLevelIndex;
    engine::Handle<engine::gui::Text> diamondNumText;
    engine::Handle<engine::gui::Text> coinNumText;
    engine::Handle<engine::gui::Text> comboRewardText;
    engine::Handle<engine::SceneObject> doubleCoinBtnObj;
    engine::Handle<engine::SceneObject> nextBtn;
    engine::Handle<engine::SceneObject> closeBtn;

    // The coins this dialog paid, which the video pays again.
    int gameOverCoinNum = 0;

    // Covers the level's dialog stack with the dimmer and the dialog; the level ends here.
    static void Show();

    void OnUIShow(const VUI::UIArgs& args) override;
    // Lets the level scene run again behind whatever comes next.
    void OnUIClose() override;
    void OnDoubleCoinClick();
    void OnNextBtnClick();
    void OnCloseBtnClick();

protected:
    void OnCreate() override;

private:
    void OnDoubleCoinVideo(bool watched);
    // Stars for the key, the next key, the next restaurant.
    static void RecordStars(int secondIndex);
};

FK_TYPE_NAME(LevelSucceedDialog, "LevelSucceedDialog")
