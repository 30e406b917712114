#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "progress/GuidanceType.h"
#include "ui/DarkHole.h"
#include "ui/widgets/Empty4Raycast.h"

class DoubleClickButton;

// The tutorial of one scene: a dark overlay with a spotlight hole, a circle to tap (or hold) in it,
// a bobbing finger and a tip. The level's runs the kitchen sequence and the situational lessons; the
// lobby's runs the lobby and shop sequences. Positions are world positions, a world unit being a
// canvas unit.
class Tutorial : public engine::Behaviour {
public:
    engine::Handle<engine::gui::Text> guidanceTip;
    engine::Handle<Game::DarkHole> DarkHole;
    engine::Handle<engine::SceneObject> GuidanceTip;
    engine::Handle<engine::SceneObject> finger;
    // Carries the button of every step and a child "LongPressBtn" with the lessons' long press.
    engine::Handle<engine::SceneObject> circleImg;
    engine::Handle<engine::SceneObject> TutorialCamera;
    // Step anchors, index = step − 1.
    std::vector<engine::Handle<engine::SceneObject>> stepPos;
    engine::Handle<Empty4Raycast> empty4;
    engine::Vec3 otherGuidancePos;

    // Run by the lobby and shop sequences: the level choice's start and upgrade buttons, the item
    // tip's upgrade button and its close handler. The dialogs add to them at every showing.
    engine::MulticastDelegate<void()> OnLevelEnterClick;
    engine::MulticastDelegate<void()> OnUpgradeBtnClick;
    engine::MulticastDelegate<void()> OnConfirmUpgrade;
    engine::MulticastDelegate<void()> OnExitShopBtnClick;
    // Run by the burnt-food lesson: every griddle whose food is burnt adds its clear handler.
    engine::MulticastDelegate<void()> OnBlackFoodBtnClick;
    // Run by the finished-food lesson with 0, the plain cake: the plates' long press.
    engine::MulticastDelegate<void(int)> OnFinishedFoofClick;

    std::string stepTip1, stepTip2, stepTip3, stepTip4, stepTip5, stepTip6, stepTip7, stepTip8, stepTip9;
    std::string discardBlackFood, discardNormalFood, cannotFireFood, cantLetAnyOneLeave, cantDiscardAnyFood, keepGoodMood,
        timeMode, comboMode;
    engine::Vec3 offset{-10, 10, 0};
    engine::Vec3 offsetGuidance{10, -45, 0};

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The kitchen, lobby and shop sequences, started by the caller on this component.
    engine::Routine StartGuidanceInHall();
    engine::Routine StartGuidanceInLobby();
    engine::Routine StartGuidanceShop();
    engine::Routine Step1();
    engine::Routine Step2();
    engine::Routine Step3();
    engine::Routine Step4();
    engine::Routine Step5();
    engine::Routine Step6();
    engine::Routine Step7();
    engine::Routine Step8();
    engine::Routine Step9();
    engine::Routine Step10();
    engine::Routine Step11();
    engine::Routine Step12();

    void ShowTutorialItem();
    void HideTutorialItem();
    // Places hole, circle, tip and finger on one anchor; without a key the tip is hidden.
    void SetFingerAndCircleGroup(engine::Vec3 cutStepPos, const std::optional<std::string>& stepTip);

    // A long-press lesson on the station at pos: BlackFood or FinishedFood. Any other kind throws
    // std::out_of_range before anything changes; a lesson already showing makes the call do nothing.
    void StartSpecificGuidance(engine::Vec3 pos, GuidanceType guidanceType);
    // A side-goal tip lesson: Sec_BlackFook, Sec_Patience or Sec_Rubbish; finish runs at its end and
    // the game stays stopped. Other kinds throw std::out_of_range; a lesson already showing, nothing.
    void StartSpecificGuidanceSec(GuidanceType guidanceType, std::function<void()> finish);
    // A spotlight tip lesson: GoodMood, TimeMode or ComboTu; any other kind is ignored.
    void DoGoodModeTu(GuidanceType tuType, engine::Vec3 holePos, std::function<void()> finish);

    // The entry points called so far, each with its lesson's number ("StartSpecificGuidanceSec 3").
    const std::vector<std::string>& Calls() const { return calls_; }

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    // Steps 3 to 12: the finger hides on the anchor, shows 0.5 s later, and a circle tap runs action.
    engine::Routine RunStep(int step, std::optional<std::string> key, std::function<void()> action);
    engine::Routine DoBlackFoodGuidance();
    engine::Routine DoFinishedFoodGuidance();
    engine::Routine DoLongPressGuidance(GuidanceType kind);
    void ShowFingerLater();
    void SetBlocking(bool blocking);
    // A circle tap runs action and clears waiting; the long press ends its lesson and clears waiting.
    void OnCircleTap(std::function<void()> action);
    void OnLongPressEnd(bool blackFood);
    void DoSecondGoalGuidance(const std::string& tipText, std::function<void()> finish);
    void GoodMoodGuidance(const std::string& tipText, engine::Vec3 cutStepPos, std::function<void()> finish);
    // The tip lessons' common start: time stands still, the whole view dims and the tip comes.
    void ShowTip(const std::string& text);
    // A tap anywhere ends the tip lesson: the overlay goes, then `end`.
    void EndTipAtNextTap(std::function<void()> end);

    engine::Vec3 Anchor(int step) const;
    void PlaceFinger(engine::Vec3 pos, bool shown);
    void MoveTip(engine::Vec3 to, float duration, bool unscaled);
    engine::Vec3 OnScreen(const engine::SceneObject& tip, engine::Vec3 to) const;
    void SetTip(const std::string& key);
    engine::gui::Button* CircleButton() const;
    engine::gui::Button* OwnButton() const;
    DoubleClickButton* LongPressButton() const;
    void Record(std::string call);

    std::vector<std::string> calls_;
    // The running step, and the running long-press lesson, wait for their gesture.
    bool stepWaiting_ = false;
    bool lessonWaiting_ = false;
};

FK_TYPE_NAME(Tutorial, "Tutorial")
