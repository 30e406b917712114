/*
 * Keeps a level's limit and goal counters and shows them on screen. OnInit reads the limit and
 * goals from the level's records, starts the clock in a timed level and then broadcasts the main
 * goal's type. Earnings, dishes and praise arrive through the SetMainGoal methods, and those that
 * match the goal type end in AddToMainGoal, which moves the text and the bar. When CountDown
 * reaches zero it compares progress with the target and either wins the level or offers more time,
 * after which OnAdd10Seconds starts a new clock.
 */
#include "kitchen/TopBar.h"

#include <cstddef>

#include "data/localization/LocalizedUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/DecimalText.h"
#include "framework/KTool/Timer.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/TimeLackDialog.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/MainGoalType.h"

namespace {

// Seconds left on the clock when the warning sign slides in.
constexpr int kSignSeconds = 3;
constexpr int kTimeModeLevel = 10901;
constexpr float kTimeModeDelay = 5;
constexpr float kSignMoveSeconds = 0.2f;
constexpr float kBarSeconds = 0.3f;

void ShowChild(engine::SceneObject& parent, int index) {
    if (engine::SceneObject* child = parent.Child(static_cast<std::size_t>(index))) child->SetActive(true);
}

}  // namespace

void TopBar::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("levelNature", &TopBar::levelNature);
    v.Field("CutMainGoalNumText", &TopBar::CutMainGoalNumText);
    v.Field("CutMainGoalProgress", &TopBar::CutMainGoalProgress);
    v.Field("mainGoalFillBar", &TopBar::mainGoalFillBar);
    v.Field("mainGoalsTran", &TopBar::mainGoalsTran);
    v.Field("SecondGoalsTran", &TopBar::SecondGoalsTran);
    v.Field("TimeOrPerson", &TopBar::TimeOrPerson);
    v.Field("personIcon", &TopBar::personIcon);
    v.Field("timerIcon", &TopBar::timerIcon);
    v.Field("mainGoalPos", &TopBar::mainGoalPos);
}

// With a coin goal the progress is itself the coin count; with another goal the coins are found in
// the separate total that SetMainGoalCoinType keeps.
int TopBar::GameoverCoinNum() const {
    return cutMainGoalType == static_cast<int>(MainGoalType::CoinNum) ? cutMainGoalNum_ : cutMainGoalNumAsCoin;
}

void TopBar::OnInit() {
    TopLeftInit();
    TopRightInit();
    // This comes after TopRightInit, which finds the type; sent earlier, the message would carry
    // the default 0.
    Messenger::Broadcast(MessageId::SendMainGoalType, cutMainGoalType);
}

void TopBar::TopLeftInit() {
    const RandomLevel& level = DataController::Ins()->randomLevelMap().At(GlobalData::CurrentLevel);
    cutPersonNum = level.personNum;
    gameTime = level.levelTime;
    personIcon->SetActive(cutPersonNum > 0);
    timerIcon->SetActive(gameTime > 0);
    isTimeLevel = gameTime > 0;
    ShowLimit();
    if (isTimeLevel) StartRoutine(CountDown());
    // The clock lesson is set up on this one level, and only until the save data records it as
    // finished.
    if (!GlobalData::Ins()->saveData->IsFinishTimeMode() && GlobalData::CurrentLevel == kTimeModeLevel)
        KTool::Timer::WaitToDo(this, kTimeModeDelay, [this] { StartTimeModeLesson(); });
}

void TopBar::StartTimeModeLesson() {
    Tutorial& tutorial = *HallSceneManager::Ins()->Tutorial_;
    tutorial.Owner().SetActive(true);
    tutorial.DoGoodModeTu(GuidanceType::TimeMode, timerIcon->GetTransform().Position(),
                          [] { GlobalData::Ins()->saveData->IsFinishTimeMode(true); });
}

void TopBar::TopRightInit() {
    const LevelOutSide& record = DataController::Ins()->GetCutLevelOutSideInfo();
    for (std::size_t index = 0; index < record.firstGoal.size(); ++index) {
        // The first entry of at least 1 decides the goal, its index being the goal type. For {0,
        // 20, 0} the type is 1, the text "/20" and the target 20. If no entry qualifies, type and
        // target keep their defaults of 0.
        if (record.firstGoal[index] < 1) continue;
        ShowChild(*mainGoalsTran, static_cast<int>(index));
        CutMainGoalNumText->SetContent("/" + DecimalText(record.firstGoal[index]));
        cutMainGoalType = static_cast<int>(index);
        totalMainGoalNum = static_cast<float>(record.firstGoal[index]);
        break;
    }
    secondGoalType_ = record.secondGoalType;
    ShowChild(*SecondGoalsTran, secondGoalType_);
}

// A level time above zero takes precedence over the customer count.
void TopBar::ShowLimit() { levelNature->SetContent(DecimalText(gameTime > 0 ? gameTime : cutPersonNum)); }

engine::Routine TopBar::CountDown() {
    while (true) {
        // The wait comes before the decrement, so the starting value stays up for a full second.
        // From 5, the sign appears after 2 seconds at 3, and the level is decided after 5 seconds
        // at 0.
        co_await engine::WaitSeconds(1);
        --gameTime;
        levelNature->SetContent(DecimalText(gameTime));
        if (gameTime == kSignSeconds) SetToBeSign(LocalizedUtil::T("Time_Reach"));
        if (gameTime < 1) {
            // A target that is exactly met counts as reached: 20 of 20 wins, 19 of 20 opens the
            // dialog.
            if (totalMainGoalNum > static_cast<float>(cutMainGoalNum_)) {
                TimeLackDialog::Show();
            } else {
                HallSceneManager::Ins()->GameOverCtrl_->GameWin();
            }
            // The routine ends here, so the clock cannot run below zero, and adding seconds
            // afterwards needs a new routine.
            co_return;
        }
    }
}

void TopBar::SetCutLeftPersonNum() {
    if (isTimeLevel) return;
    // Tested before the decrement, so the closing sign appears as the last customer is counted and
    // the text goes from 1 to 0. Further calls change nothing, since the count stops at 0.
    if (cutPersonNum == 1) SetToBeSign(LocalizedUtil::T("Close"));
    if (cutPersonNum > 0) {
        --cutPersonNum;
        levelNature->SetContent(DecimalText(cutPersonNum));
    }
}

void TopBar::OnAddCustomerNum(int addNum) {
    RevertToBeSign();
    cutPersonNum = addNum;
    levelNature->SetContent(DecimalText(cutPersonNum));
}

void TopBar::OnAdd10Seconds(int addTimeValue) {
    RevertToBeSign();
    gameTime += addTimeValue;
    // Set again before ShowLimit and the new countdown, both of which depend on gameTime being
    // above zero.
    isTimeLevel = gameTime > 0;
    ShowLimit();
    if (isTimeLevel) StartRoutine(CountDown());
}

void TopBar::SetMainGoalCoinType(int value) {
    // Coins are totalled whatever the goal is, because GameoverCoinNum needs them in levels with a
    // dish or praise goal too.
    cutMainGoalNumAsCoin += value;
    if (cutMainGoalType == static_cast<int>(MainGoalType::CoinNum)) AddToMainGoal(value);
}

void TopBar::SetMainGoalDishType(int value) {
    if (cutMainGoalType == static_cast<int>(MainGoalType::DishNum)) AddToMainGoal(value);
}

void TopBar::SetMainGoalPraiseType(int value) {
    if (cutMainGoalType == static_cast<int>(MainGoalType::GoodMood)) AddToMainGoal(value);
}

void TopBar::AddToMainGoal(int value) {
    cutMainGoalNum_ += value;
    CutMainGoalProgress->SetContent(DecimalText(cutMainGoalNum_));
    // The previous bar animation is stopped first, or two tweens would write the same fill. The
    // new one starts from wherever the bar stands and heads for the share reached: 5 of 20 gives
    // 0.25.
    _tweener.Kill();
    engine::gui::Image& bar = *mainGoalFillBar;
    _tweener = engine::Tweens::To([&bar] { return bar.FillAmount(); }, [&bar](float fill) { bar.SetFillAmount(fill); },
                                  static_cast<float>(cutMainGoalNum_) / totalMainGoalNum, kBarSeconds, &bar);
}

void TopBar::SetToBeSign(const std::string& signContent) {
    MoveSign(-1);
    TimeOrPerson->Child(0)->GetComponent<engine::gui::Text>()->SetContent(signContent);
}

void TopBar::RevertToBeSign() { MoveSign(1); }

void TopBar::MoveSign(float direction) {
    // The move is relative and one panel height long: at a height of 80, showing shifts the panel
    // by -80 and reverting by +80. Shows and reverts must therefore alternate for the panel to
    // return to its place. InBack draws it back slightly before it sets off.
    const float height = TimeOrPerson->GetComponent<engine::gui::LayoutRect>()->LocalRect().height;
    engine::Tweens::MoveLocal(*TimeOrPerson, {0, direction * height, 0}, kSignMoveSeconds)
        .SetRelative()
        .SetEase(engine::Ease::InBack);
}
