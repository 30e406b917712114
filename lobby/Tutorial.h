#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"
#include "engine/core/TypeNames.h"
#include "progress/GuidanceType.h"

// The tutorial of one scene: the first-run sequences and the situational lessons. It has no overlay
// yet: each entry point is recorded with its arguments, the hall sequence ends at once, and a lesson
// ends one frame after it starts by its own end step, as if the player had made the lesson's gesture.
class Tutorial : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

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

    // The kitchen, lobby and shop sequences, started by the caller on this component; without an
    // overlay the lobby and shop sequences end at once.
    engine::Routine StartGuidanceInHall();
    engine::Routine StartGuidanceInLobby();
    engine::Routine StartGuidanceShop();
    void HideTutorialItem();
    // A long-press lesson on the station at pos: BlackFood or FinishedFood. Any other kind throws
    // std::out_of_range before anything changes.
    void StartSpecificGuidance(engine::Vec3 pos, GuidanceType guidanceType);
    // A side-goal tip lesson: Sec_BlackFook, Sec_Patience or Sec_Rubbish; finish runs at its end.
    // Any other kind throws std::out_of_range before anything changes.
    void StartSpecificGuidanceSec(GuidanceType guidanceType, std::function<void()> finish);
    // A spotlight tip lesson: GoodMood, TimeMode or ComboTu; any other kind is ignored.
    void DoGoodModeTu(GuidanceType tuType, engine::Vec3 holePos, std::function<void()> finish);

    // The world position of the running long-press lesson's station.
    engine::Vec3 otherGuidancePos;

    // The entry points called so far, each with its lesson's number ("StartSpecificGuidanceSec 3").
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    engine::Routine EndLongPressLesson(GuidanceType guidanceType);
    engine::Routine EndTipLesson(std::function<void()> finish, bool timeResumes);
    void EndLesson();
    void Record(std::string call, GuidanceType kind);

    std::vector<std::string> calls_;
};

FK_TYPE_NAME(Tutorial, "Tutorial")
