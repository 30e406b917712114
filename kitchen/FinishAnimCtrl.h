#pragma once

#include <functional>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"
#include "progress/MainGoalType.h"
#include "ui/KPool/AnimPool.h"
#include "ui/UIPool.h"

// Flies the level's small icons: served dishes to their orders, thrown-away and burnt food into the
// bin, boosters to the customers they help, goal icons to the top bar. Every flight runs in scaled
// time and may run a completion action (a null action is skipped). Positions are world positions.
class FinishAnimCtrl : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the scene.
    engine::Handle<::AnimPool> AnimPool_;
    std::vector<engine::Handle<engine::SceneObject>> RubbishPos;  // the bin of restaurant r at r - 1
    std::vector<VUI::PrefabPtr> Props;                           // 0 the magic candy, 1 the magic dessert
    std::vector<VUI::PrefabPtr> AnimFoodObjs1;                   // per restaurant, dish icons by dish id
    std::vector<VUI::PrefabPtr> AnimFoodObjs2;
    std::vector<VUI::PrefabPtr> AnimFoodObjs3;
    std::vector<VUI::PrefabPtr> AnimFoodObjs4;
    VUI::PrefabPtr coinImg;
    VUI::PrefabPtr dishImg;
    VUI::PrefabPtr goodImg;

    // The dish icons of the current restaurant, chosen at creation.
    std::vector<VUI::PrefabPtr> CutUseList;
    // The child of a dish icon whose animation plays when the dish lands, and that clip's name.
    static constexpr const char* CorrectImg = "CorrectImg";

    void ChooseCutList();
    // A served dish to its order: OnFinish 0.8 s later, once its "correct" animation has played.
    void DoFinishAnim(int dishId, engine::Vec3 startPos, engine::Vec3 endPos, Action OnFinish);
    // A thrown-away dish into the bin of restaurant hallIndex; OnPlay when it sets off.
    void DoFinishAnim(int dishId, engine::Vec3 startPos, int hallIndex, Action OnPlay, Action OnFinish);
    // A copy of the burnt food into the bin of restaurant hallIndex.
    void DoCopyAnim(const engine::SceneObject& original, int hallIndex, Action OnFinish);
    // The booster icon objIndex to one panel.
    void DoPropsAnim(int objIndex, engine::Vec3 startPos, engine::Vec3 endPos, Action OnFinish);
    // cutOrderNum booster icons, one to each end point; OnFinish at once.
    void DoDessertAnim(int objIndex, int cutOrderNum, engine::Vec3 startPos, const std::vector<engine::Vec3>& endPos,
                       Action OnFinish);
    // The goal icon of the type hops out and flies to the top bar; a good-mood heart only when the
    // customer leaves. Another type throws std::invalid_argument.
    void DoMainGoalAnim(MainGoalType mainGoalType, engine::Vec3 startPos, engine::Vec3 endPos, bool orderLeave);
    // One icon of MainObj hops (when isNeedJump) and flies to endPos; then action.
    engine::Routine AddDiamonWithAnim(engine::Vec3 animStartPos, engine::Vec3 endPos, VUI::PrefabPtr MainObj,
                                      bool isNeedJump, Action action);
    // Where a goal icon at position hops to: 15 … 19 units right, -5 … 19 up, at depth 0.
    static engine::Vec3 JumpTarget(engine::Vec3 position);

protected:
    void OnCreate() override;

private:
    engine::SceneObject& SpawnAt(const VUI::PrefabPtr& prefab, engine::Vec3 position);
    engine::Vec3 BinPosition(int hallIndex) const;
    void GiveBack(const engine::Handle<engine::SceneObject>& icon);
};

FK_TYPE_NAME(FinishAnimCtrl, "FinishAnimCtrl")
