#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/tween/Tween.h"
#include "progress/SecondGoalType.h"

// The level's counters: the main goal and its progress, the limit (seconds left in a timed level, else
// customers still to come), the side goal's icon, the coins the level earned, and the decision taken
// when a timed level's clock reaches zero.
class TopBar : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template.
    engine::Handle<engine::gui::Text> levelNature;          // seconds or customers left
    engine::Handle<engine::gui::Text> CutMainGoalNumText;   // "/<target>"
    engine::Handle<engine::gui::Text> CutMainGoalProgress;  // the progress
    engine::Handle<engine::gui::Image> mainGoalFillBar;
    engine::Handle<engine::SceneObject> mainGoalsTran;    // child i: the icon of main goal type i
    engine::Handle<engine::SceneObject> SecondGoalsTran;  // child i: the icon of side goal i (0: none)
    engine::Handle<engine::SceneObject> TimeOrPerson;     // the sign panel; its first child has the text
    engine::Handle<engine::SceneObject> personIcon;
    engine::Handle<engine::SceneObject> timerIcon;
    engine::Handle<engine::SceneObject> mainGoalPos;  // where the goal icons fly to

    int gameTime = 0;       // seconds left in a timed level
    int cutPersonNum = 0;   // customers still to come
    bool isTimeLevel = false;
    int cutMainGoalType = 0;  // the level's MainGoalType
    float totalMainGoalNum = 0;
    int cutMainGoalNumAsCoin = 0;  // coins earned in this level, whatever the main goal

    int CutMainGoalNum() const { return cutMainGoalNum_; }
    // The level's side goal (0 for none).
    ::SecondGoalType SecondGoalType() const { return static_cast<::SecondGoalType>(secondGoalType_); }
    // The coins the level earned, which the win dialog pays out.
    int GameoverCoinNum() const;

    // The level's set-up: the limit, the goals, then message 23 with the main goal's type.
    void OnInit();
    // A customer has sat down and shows its order; a timed level ignores it.
    void SetCutLeftPersonNum();
    // Extra customers: the count becomes addNum.
    void OnAddCustomerNum(int addNum);
    // Extra seconds; a timed level's clock starts again.
    void OnAdd10Seconds(int addTimeValue);
    void SetMainGoalCoinType(int value);
    void SetMainGoalDishType(int value);
    void SetMainGoalPraiseType(int value);
    bool IsMainGoalFinish() const { return totalMainGoalNum <= static_cast<float>(cutMainGoalNum_); }

    // Slides the sign panel in with the text, and out again.
    void SetToBeSign(const std::string& signContent);
    void RevertToBeSign();
    // The clock of a timed level, in scaled time.
    engine::Routine CountDown();

private:
    void TopLeftInit();
    void TopRightInit();
    void ShowLimit();
    void AddToMainGoal(int value);
    void MoveSign(float direction);
    void StartTimeModeLesson();

    int cutMainGoalNum_ = 0;
    int secondGoalType_ = 0;
    engine::Tween _tweener;
};

FK_TYPE_NAME(TopBar, "TopBar")
