#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"
#include "engine/gui/Button.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/StaminaBtn.h"
#include "lobby/UnlockPro.h"
#include "ui/UIBehaviour.h"
#include "ui/UIGroup.h"

namespace UI {

// The lobby's main screen: the level map, the four restaurant buttons, the shop, piggy bank,
// achievements, sign-in and settings buttons. At its start it sends a new player into the first
// level or on with the tutorial, checks the music once and offers the next level after a win.
class MainBoard : public VUI::UIBehaviour {
public:
    static engine::Handle<MainBoard> Ins() { return _ins; }
    // The group the board was pushed in; the watch-ad dialog returns to it.
    inline static std::shared_ptr<VUI::UIGroup> MainStaicGroup;

    engine::Handle<engine::gui::Text> CoinsText;
    engine::Handle<engine::gui::Button> ResShop1, ResShop2, ResShop3, ResShop4;
    engine::Handle<engine::gui::Button> Level2Btn, Level3Btn;
    engine::Handle<::StaminaBtn> StaminaBtn;
    engine::Handle<UnlockPro> UnlockPro_;
    engine::Handle<engine::gui::ScrollView> ScrollRect_;
    engine::Handle<engine::SceneObject> tutorial_stepPos_6, tutorial_stepPos_7;
    engine::Handle<engine::gui::Button> ShopBtn, PiggyBankBtn, AchievementBtn, LoginRewardBtn, SettingBtn;
    int cutOwnStarNum = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Star totals that make restaurants 2, 3 and 4 interactable.
    static constexpr int kHallStars[3] = {30, 60, 120};

    // Covers the lobby's stack with "UI/MainBoard" and keeps the group.
    static void Show();

    // The map content's position, kept in the plain store as "[x,y,z]"; without a readable stored
    // one, the content's current position.
    engine::Vec3 ScrollRectPos() const;
    void ScrollRectPos(engine::Vec3 position);

    void StartCheckGuidance();
    void Guidance(int guidanceIndex);
    void CheckMusic();
    int CalcNextLevelKey() const;
    void ShowNextLevelPrepare();

    void OnShopClick();
    void OnPiggyBankClick();
    void OnAchievementClick();
    void LoginRewardClick();
    void OnSettingClik();
    void OnChooseShopClick(int hallIndex);
    void OpenAllResShop();

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIResume(bool fromCover) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    engine::Routine CheckMusicLater();
    void ShowCoins();
    void BindButtons();

    inline static engine::Handle<MainBoard> _ins;
};

}  // namespace UI

FK_TYPE_NAME(UI::MainBoard, "UI.MainBoard")
