/*
 * Runs the combo meter with three tweens. A serve fills the circle, raises the count, pays any
 * reward due and moves the bar; once the circle is full it starts to drain, and an emptied circle
 * ends the combo. The tween members are kept so that a new animation can stop the earlier one on
 * the same image.
 */
#include "kitchen/BatterControl.h"

#include "engine/core/SceneObject.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "kitchen/HallSceneManager.h"
#include "progress/AchievementType.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModAchievement.h"

namespace {

constexpr int kMaxCombo = 5;
constexpr float kBarStep = 0.2f;
constexpr float kCircleFillSeconds = 0.2f;
constexpr float kBarSeconds = 0.3f;
constexpr int kComboLessonLevel = 10801;

// Replaces the running tween of the image's fill by a new one to `to`.
void FillTo(engine::Tween& running, engine::gui::Image& image, float to, float seconds) {
    running.Kill();
    running = engine::Tweens::To([&image] { return image.FillAmount(); },
                                 [&image](float fill) { image.SetFillAmount(fill); }, to, seconds, &image);
}

}  // namespace

void BatterControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("buffTime", &BatterControl::buffTime);
    v.Field("batterCircle", &BatterControl::batterCircle);
    v.Field("batterHorizontal", &BatterControl::batterHorizontal);
}

// The reward is settled before the count wraps. A third serve gives count 3, pays the first reward
// and moves the bar to 3 * 0.2 = 0.6. A sixth gives count 6, which pays nothing, then empties the
// bar and starts a new combo at 1, so the bar climbs to 0.2.
void BatterControl::FillBatterCircle() {
    if (comboRewardArr.empty()) comboRewardArr = DataController::Ins()->GetComboRewardArr(GlobalData::CurrentHall);
    FillTo(circleFill_, *batterCircle, 1, kCircleFillSeconds);
    circleFill_.OnComplete([this] { Drain(); });
    ++CutHitCount;
    CalcComboReward(CutHitCount);
    if (CutHitCount > kMaxCombo) {
        barFill_.Kill();
        batterHorizontal->SetFillAmount(0);
        CutHitCount = 1;
    }
    FillTo(barFill_, *batterHorizontal, static_cast<float>(CutHitCount) * kBarStep, kBarSeconds);
    // The lesson counts as finished when its callback runs, not when it is shown, so until then
    // further serves in this level start it again.
    if (!GlobalData::Ins()->saveData->IsFinishComboTu() && GlobalData::CurrentLevel == kComboLessonLevel) {
        Tutorial& tutorial = *HallSceneManager::Ins()->Tutorial_;
        tutorial.Owner().SetActive(true);
        tutorial.DoGoodModeTu(GuidanceType::ComboTu, batterHorizontal->Owner().GetTransform().Position(),
                              [] { GlobalData::Ins()->saveData->IsFinishComboTu(true); });
    }
}

void BatterControl::Drain() {
    circleDrain_.Kill();
    // Starts from a full circle, so the drain takes the whole of buffTime. Reaching the end is
    // what resets the count.
    batterCircle->SetFillAmount(1);
    FillTo(circleDrain_, *batterCircle, 0, buffTime);
    circleDrain_.SetEase(engine::Ease::Linear).OnComplete([this] {
        CutHitCount = 0;
        barFill_.Kill();
        batterHorizontal->SetFillAmount(0);
    });
}

void BatterControl::CalcComboReward(int comboNum) {
    static constexpr AchievementType kAchievements[] = {
        AchievementType::GetThreeCombos, AchievementType::GainfourCombos, AchievementType::GetFiveCombos};
    // Count 3 maps to index 0 and count 5 to index 2; the index serves both the rewards and the
    // achievements, so their orders must agree.
    const int index = comboNum - 3;
    if (index < 0 || index >= 3) return;
    const int reward = comboRewardArr.at(static_cast<std::size_t>(index));
    GameOverCtrl::ComboReward += reward;
    HallSceneManager::Ins()->OrderCanvas_->TopBar_->SetMainGoalCoinType(reward);
    ModAchievement::Ins()->AddProgress(kAchievements[index], 1);
}
