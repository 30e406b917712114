/*
 * Plays the kitchen's flying icons: dishes, food for the bin, props, desserts and main goal icons.
 * Most effects take an icon from AnimPool_ through SpawnAt, tween it and return it with GiveBack
 * when the flight ends; DoCopyAnim clones an object and destroys the clone instead. OnCreate picks
 * the dish list of the current hall, which both DoFinishAnim overloads index by dish id. The
 * moment a caller's callback runs differs between the effects, so check it before relying on it.
 */
#include "kitchen/FinishAnimCtrl.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/ClipAnimation.h"
#include "engine/layout/AssetReferenceType.h"
#include "engine/layout/ObjectCloner.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/DecimalText.h"
#include "framework/KTool/Timer.h"
#include "progress/GlobalData.h"

namespace {

// The scale icons shrink to in flight. Apart from this and kJumpPower, the constants here are
// times in seconds.
constexpr float kHalf = 0.5f;
constexpr float kServeSeconds = 0.3f;
constexpr float kCorrectSeconds = 0.5f;
constexpr float kBinSeconds = 0.3f;
constexpr float kCopySeconds = 0.25f;
constexpr float kCandySeconds = 1;
constexpr float kCandyScaleSeconds = 0.75f;
constexpr float kDessertSeconds = 0.75f;
constexpr float kDessertScaleSeconds = 0.5f;
constexpr float kJumpPower = 10;
constexpr float kJumpSeconds = 0.4f;
constexpr float kGoalFlightSeconds = 0.4f;
constexpr float kGoalIconGap = 0.2f;

// Callbacks are optional: an empty one is skipped, such as the nullptr DoMainGoalAnim passes.
void Run(const FinishAnimCtrl::Action& action) {
    if (action) action();
}

// Flies the icon to `to`, halving its scale over scaleSeconds as it sets off.
engine::Tween FlyHalving(engine::SceneObject& icon, engine::Vec3 to, float seconds, float scaleSeconds) {
    // The start callback refers to the icon directly, so the icon must still exist when the move
    // begins. With a scaleSeconds shorter than the flight, the icon reaches half size on the way:
    // a prop flies for 1 second but is done shrinking after 0.75.
    return engine::Tweens::Move(icon, to, seconds).OnStart([&icon, scaleSeconds] {
        engine::Tweens::Scale(icon, kHalf, scaleSeconds);
    });
}

}  // namespace

void FinishAnimCtrl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("AnimPool_", &FinishAnimCtrl::AnimPool_);
    v.Field("RubbishPos", &FinishAnimCtrl::RubbishPos);
    v.Field("Props", &FinishAnimCtrl::Props);
    v.Field("AnimFoodObjs1", &FinishAnimCtrl::AnimFoodObjs1);
    v.Field("AnimFoodObjs2", &FinishAnimCtrl::AnimFoodObjs2);
    v.Field("AnimFoodObjs3", &FinishAnimCtrl::AnimFoodObjs3);
    v.Field("AnimFoodObjs4", &FinishAnimCtrl::AnimFoodObjs4);
    v.Field("coinImg", &FinishAnimCtrl::coinImg);
    v.Field("dishImg", &FinishAnimCtrl::dishImg);
    v.Field("goodImg", &FinishAnimCtrl::goodImg);
}

void FinishAnimCtrl::OnCreate() { ChooseCutList(); }

// Copies the list once, at creation, so a later change of hall has no effect here. A hall outside
// 1 to 4 gets an empty list, and any dish lookup then throws from at().
void FinishAnimCtrl::ChooseCutList() {
    switch (GlobalData::CurrentHall) {
        case 1: CutUseList = AnimFoodObjs1; break;
        case 2: CutUseList = AnimFoodObjs2; break;
        case 3: CutUseList = AnimFoodObjs3; break;
        case 4: CutUseList = AnimFoodObjs4; break;
        default: CutUseList.clear(); break;
    }
}

void FinishAnimCtrl::DoFinishAnim(int dishId, engine::Vec3 startPos, engine::Vec3 endPos, Action OnFinish) {
    engine::SceneObject& icon = SpawnAt(CutUseList.at(static_cast<std::size_t>(dishId)), startPos);
    engine::SceneObject* correct = icon.Find(CorrectImg);
    // The mark is optional: without the child or its animation the flight and the callback still
    // run, only nothing is played.
    engine::Handle<engine::gui::ClipAnimation> animation(correct ? correct->GetComponent<engine::gui::ClipAnimation>()
                                                                 : nullptr);
    const engine::Handle<engine::SceneObject> held(&icon);
    FlyHalving(icon, endPos, kServeSeconds, kServeSeconds)
        .OnComplete([this, held, animation, OnFinish = std::move(OnFinish)] {
            if (engine::gui::ClipAnimation* clip = animation.Get()) clip->Play(CorrectImg);
            // The icon rests at its goal for 0.5 seconds after the 0.3 second flight, so OnFinish
            // runs about 0.8 seconds after the start. The handle covers the case that the icon is
            // destroyed during the wait.
            KTool::Timer::WaitToDo(this, kCorrectSeconds, [this, held, OnFinish] {
                GiveBack(held);
                Run(OnFinish);
            });
        });
}

// The flight to a hall's bin. OnPlay runs as the icon sets off, and OnFinish once it has arrived
// and gone back to the pool.
void FinishAnimCtrl::DoFinishAnim(int dishId, engine::Vec3 startPos, int hallIndex, Action OnPlay, Action OnFinish) {
    engine::SceneObject& icon = SpawnAt(CutUseList.at(static_cast<std::size_t>(dishId)), startPos);
    engine::Tweens::Move(icon, BinPosition(hallIndex), kBinSeconds)
        .OnStart([&icon, OnPlay = std::move(OnPlay)] {
            Run(OnPlay);
            engine::Tweens::Scale(icon, kHalf, kBinSeconds);
        })
        .OnComplete([this, held = engine::Handle<engine::SceneObject>(&icon), OnFinish = std::move(OnFinish)] {
            GiveBack(held);
            Run(OnFinish);
        });
}

void FinishAnimCtrl::DoCopyAnim(const engine::SceneObject& original, int hallIndex, Action OnFinish) {
    // Flying a clone leaves the original where it is, so the caller may hide or reuse it straight
    // away. The clone belongs to this object and not to the pool, which is why it is destroyed and
    // not given back.
    engine::SceneObject* copy = engine::layout::ObjectCloner::Clone(original, &Owner());
    copy->GetTransform().SetPosition(original.GetTransform().Position());
    // The clone flies without any rotation of its own, even if the original was turned.
    copy->GetTransform().SetLocalEulerAngles({0, 0, 0});
    FlyHalving(*copy, BinPosition(hallIndex), kCopySeconds, kCopySeconds)
        .OnComplete([copy, OnFinish = std::move(OnFinish)] {
            copy->Destroy();
            Run(OnFinish);
        });
}

void FinishAnimCtrl::DoPropsAnim(int objIndex, engine::Vec3 startPos, engine::Vec3 endPos, Action OnFinish) {
    engine::SceneObject& icon = SpawnAt(Props.at(static_cast<std::size_t>(objIndex)), startPos);
    FlyHalving(icon, endPos, kCandySeconds, kCandyScaleSeconds)
        .SetEase(engine::Ease::Flash)
        .OnComplete([this, held = engine::Handle<engine::SceneObject>(&icon), OnFinish = std::move(OnFinish)] {
            // The callback runs before the icon is returned, the other way round from the dish
            // flights.
            Run(OnFinish);
            GiveBack(held);
        });
}

void FinishAnimCtrl::DoDessertAnim(int objIndex, int cutOrderNum, engine::Vec3 startPos,
                                   const std::vector<engine::Vec3>& endPos, Action OnFinish) {
    const VUI::PrefabPtr& prefab = Props.at(static_cast<std::size_t>(objIndex));
    // Sends one icon to each order from the same start. With cutOrderNum 3, endPos must hold
    // entries 0 to 2; a shorter list throws from at() after the earlier icons have already set
    // off.
    for (int i = 0; i < cutOrderNum; ++i) {
        engine::SceneObject& icon = SpawnAt(prefab, startPos);
        FlyHalving(icon, endPos.at(static_cast<std::size_t>(i)), kDessertSeconds, kDessertScaleSeconds)
            .SetEase(engine::Ease::Flash)
            .OnComplete([this, held = engine::Handle<engine::SceneObject>(&icon)] { GiveBack(held); });
    }
    // Runs at once, while the icons are still in the air, and also when cutOrderNum is 0.
    Run(OnFinish);
}

void FinishAnimCtrl::DoMainGoalAnim(MainGoalType mainGoalType, engine::Vec3 startPos, engine::Vec3 endPos,
                                    bool orderLeave) {
    VUI::PrefabPtr icon;
    switch (mainGoalType) {
        case MainGoalType::GoodMood:
            // This goal shows an icon only when orderLeave is set; otherwise the call ends before
            // anything is spawned.
            if (!orderLeave) return;
            icon = goodImg;
            break;
        case MainGoalType::DishNum: icon = dishImg; break;
        case MainGoalType::CoinNum: icon = coinImg; break;
        // A goal without an icon is an error here, raised before the routine could spawn an empty
        // prefab.
        default:
            throw std::invalid_argument("mainGoalType: no goal icon for " +
                                        DecimalText(static_cast<int>(mainGoalType)));
    }
    StartRoutine(AddDiamonWithAnim(startPos, endPos, std::move(icon), true, nullptr));
}

// The arguments are taken by value because the routine outlives the call that started it and still
// needs them after each wait.
engine::Routine FinishAnimCtrl::AddDiamonWithAnim(engine::Vec3 animStartPos, engine::Vec3 endPos,
                                                  VUI::PrefabPtr MainObj, bool isNeedJump, Action action) {
    const engine::Handle<engine::SceneObject> icon(&SpawnAt(MainObj, animStartPos));
    if (isNeedJump) {
        const engine::Tween jump = engine::Tweens::Jump(*icon, JumpTarget(animStartPos), kJumpPower, 1, kJumpSeconds);
        // Waits until the jump is no longer active, however it ended. The icon may be gone by
        // then, so it is fetched from its handle again before the flight.
        co_await engine::WaitFor([&jump] { return !jump.IsActive(); });
    }
    if (engine::SceneObject* object = icon.Get())
        engine::Tweens::Move(*object, endPos, kGoalFlightSeconds).OnComplete([this, icon] { GiveBack(icon); });
    // Counted from the start of the flight, not its end: after 0.2 of the 0.4 seconds the action
    // runs while the icon is still moving.
    co_await engine::WaitSeconds(kGoalIconGap);
    Run(action);
}

// Picks a random landing point to the right of the start, mostly above it, and sets z to 0. From
// (100, 50), draws of 17 and -3 give (117, 47, 0).
engine::Vec3 FinishAnimCtrl::JumpTarget(engine::Vec3 position) {
    engine::Random& random = engine::Random::Shared();
    const int right = random.Int(15, 20);
    const int up = random.Int(-5, 20);
    return {position.x + static_cast<float>(right), position.y + static_cast<float>(up), 0};
}

engine::SceneObject& FinishAnimCtrl::SpawnAt(const VUI::PrefabPtr& prefab, engine::Vec3 position) {
    // The instance may have flown before, so its active flag, position and scale are all set again
    // below.
    engine::SceneObject& icon = *AnimPool_->Spawn(prefab);
    icon.SetActive(true);
    icon.GetTransform().SetPosition(position);
    // A pooled icon comes back at the half scale of its last flight.
    icon.GetTransform().SetLocalScale({1, 1, 1});
    return icon;
}

engine::Vec3 FinishAnimCtrl::BinPosition(int hallIndex) const {
    // Halls count from 1 and the list from 0, so hall 1 uses entry 0. Hall 0 turns into a huge
    // index, which at() rejects.
    return RubbishPos.at(static_cast<std::size_t>(hallIndex - 1))->GetTransform().Position();
}

void FinishAnimCtrl::GiveBack(const engine::Handle<engine::SceneObject>& icon) {
    // An icon destroyed in the meantime is skipped, so completion callbacks can call this without
    // checking.
    if (engine::SceneObject* object = icon.Get()) AnimPool_->Despawn(object, false);
}
