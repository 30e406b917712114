#include "lobby/Tutorial.h"

#include <stdexcept>
#include <utility>

#include "data/localization/LocalizedUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/DecimalText.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

namespace {

std::out_of_range KindOutOfRange(GuidanceType kind, std::string_view textKey) {
    return std::out_of_range("guidanceType (" + DecimalText(static_cast<int>(kind)) +
                             "): " + LocalizedUtil::T(textKey));
}

}  // namespace

engine::Routine Tutorial::StartGuidanceInHall() {
    calls_.push_back("StartGuidanceInHall");
    co_return;
}

engine::Routine Tutorial::StartGuidanceInLobby() {
    calls_.push_back("StartGuidanceInLobby");
    co_return;
}

engine::Routine Tutorial::StartGuidanceShop() {
    calls_.push_back("StartGuidanceShop");
    co_return;
}

void Tutorial::HideTutorialItem() { calls_.push_back("HideTutorialItem"); }

void Tutorial::StartSpecificGuidance(engine::Vec3 pos, GuidanceType guidanceType) {
    if (guidanceType != GuidanceType::BlackFood && guidanceType != GuidanceType::FinishedFood)
        throw KindOutOfRange(guidanceType, "TUTORIAL_STARTSPECIFICGUIDANCE");
    Record("StartSpecificGuidance", guidanceType);
    GlobalData::IsRunSpeGuidance = true;
    otherGuidancePos = pos;
    StartRoutine(EndLongPressLesson(guidanceType));
}

void Tutorial::StartSpecificGuidanceSec(GuidanceType guidanceType, std::function<void()> finish) {
    if (guidanceType != GuidanceType::Sec_BlackFook && guidanceType != GuidanceType::Sec_Patience &&
        guidanceType != GuidanceType::Sec_Rubbish)
        throw KindOutOfRange(guidanceType, "TUTORIAL_STARTSPECIFICGUIDANCESEC");
    Record("StartSpecificGuidanceSec", guidanceType);
    GlobalData::IsRunSpeGuidance = true;
    // The game stands still until the caller's end action has opened its dialog.
    engine::Time::SetTimeScale(0);
    StartRoutine(EndTipLesson(std::move(finish), false));
}

void Tutorial::DoGoodModeTu(GuidanceType tuType, engine::Vec3 holePos, std::function<void()> finish) {
    if (tuType != GuidanceType::GoodMood && tuType != GuidanceType::TimeMode && tuType != GuidanceType::ComboTu) return;
    Record("DoGoodModeTu", tuType);
    (void)holePos;  // the spotlight comes with the overlay
    GlobalData::IsRunSpeGuidance = true;
    engine::Time::SetTimeScale(0);
    StartRoutine(EndTipLesson(std::move(finish), true));
}

engine::Routine Tutorial::EndLongPressLesson(GuidanceType guidanceType) {
    co_await engine::NextFrame();
    GlobalSaveData& saved = *GlobalData::Ins()->saveData;
    if (guidanceType == GuidanceType::BlackFood) {
        OnBlackFoodBtnClick.Invoke();
        EndLesson();
        saved.Guidance_BlackFood(true);
    } else {
        OnFinishedFoofClick.Invoke(0);
        EndLesson();
        saved.Guidance_FinishFood(true);
    }
    GlobalData::IsRunSpeGuidance = false;
}

engine::Routine Tutorial::EndTipLesson(std::function<void()> finish, bool timeResumes) {
    co_await engine::NextFrame();
    EndLesson();
    GlobalData::IsRunSpeGuidance = false;
    if (timeResumes) engine::Time::SetTimeScale(1);
    if (finish) finish();
}

void Tutorial::EndLesson() {
    HideTutorialItem();
    Owner().SetActive(false);
}

void Tutorial::Record(std::string call, GuidanceType kind) {
    calls_.push_back(std::move(call) + " " + DecimalText(static_cast<int>(kind)));
}
