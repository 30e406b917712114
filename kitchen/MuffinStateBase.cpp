/*
 * Implements the plate's states as a small tree: empty leads to the plain cake, which branches to
 * maple then cheese, or to mayonnaise then strawberry jam, and every food state can return to
 * empty. OnInit declares the transitions, while OnEnter shows one more layer and sets the dish and
 * its price. States that wait for something put the plate's fsmId on a matching board list on
 * entry and take it off on leaving, so the board can find a plate ready for the next item. Layers
 * are hidden only in the empty state.
 */
#include "kitchen/MuffinStateBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "engine/tween/Tweens.h"
#include "framework/KTool/Timer.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallSceneManager.h"
#include "lobby/Tutorial.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenScale.h"

using FsmEventID = MuffinStateControl::FsmEventID;

namespace {

// The fly-out: the move and the shrink to half, then the pause before the plate empties.
constexpr float kFlySeconds = 0.5f;
constexpr float kEmptyAfterFadeSeconds = 0.1f;

// The shown board; null once the level scene is going, when the plates leave their states.
HallOneBoard* Board() { return HallOneBoard::Ins().Get(); }

void PlayTweens(MuffinStateControl& plate, bool forward) {
    if (TweenAlpha* alpha = plate.twAlpha.Get()) alpha->Play(forward);
    if (TweenScale* scale = plate.twScale.Get()) scale->Play(forward);
}

// The lesson runs only once the black-food lesson is saved as done and while its own flag is still
// unset. Every plain cake put on a plate asks again, so these flags are what stops it from
// repeating.
void StartFinishedFoodLesson(MuffinStateControl& plate) {
    const GlobalSaveData& saved = *GlobalData::Ins()->saveData;
    if (!saved.Guidance_BlackFood() || saved.Guidance_FinishFood()) return;
    engine::Handle<HallSceneManager> manager = HallSceneManager::Ins();
    Tutorial* tutorial = manager ? manager->Tutorial_.Get() : nullptr;
    if (!tutorial) return;
    tutorial->Owner().SetActive(true);
    tutorial->StartSpecificGuidance(plate.GetTransform().Position(), GuidanceType::FinishedFood);
}

}  // namespace

void MuffinStateBase::EmptyOnServe() { EmptyOn<MuffinEmptyState>(); }

void MuffinEmptyState::OnInit(IFsm*) { ChangeOn<MuffinOriginalState>(FsmEventID::SwitchToPlate); }

// Resets whatever a dish may have left behind, since any food state can lead here: all layers, the
// content's position after a fly-out, and the fade and scale tweens, which are played backwards.
// cutStateTotalPrice keeps its last value, so it means something only while cutStateId is not
// kNoFood.
void MuffinEmptyState::OnEnter(IFsm* fsm) {
    MuffinStateControl& plate = *fsm->Owner();
    plate.cutStateId = MuffinStateControl::kNoFood;
    for (const auto* layer : {&plate.originalImg, &plate.mayonnaiseImg, &plate.mappleImg, &plate.strawberryJamImg,
                              &plate.cheeseImg})
        MuffinStateControl::Show(*layer, false);
    if (engine::SceneObject* content = plate.content.Get()) content->GetTransform().SetLocalPosition({0, 0, 0});
    PlayTweens(plate, false);
    if (HallOneBoard* board = Board()) board->AddPlateIndex(plate.fsmId);
}

void MuffinEmptyState::OnLeave(IFsm* fsm, bool) {
    MuffinStateControl& plate = *fsm->Owner();
    if (HallOneBoard* board = Board()) board->RemovePlateIndex(plate.fsmId);
    // A throw-away raises this flag from its animation callback, so it is cleared here, when the
    // next cake arrives, and not on entering the empty state.
    plate.IsTriggerLongPress = false;
}

void MuffinOriginalState::OnInit(IFsm*) {
    ChangeOn<MuffinWithMapleState>(FsmEventID::PlateMuffinTransformWithMaple);
    ChangeOn<MuffinWithMayonnaiseState>(FsmEventID::PlateMuffinTransformWithMayonnaise);
    EmptyOnServe();
}

void MuffinOriginalState::OnEnter(IFsm* fsm) {
    MuffinStateControl& plate = *fsm->Owner();
    MuffinStateControl::Show(plate.originalImg, true);
    // Dish ids follow the toppings: 0 plain, 1 maple, 2 mayonnaise, 3 maple with cheese, 4
    // mayonnaise with strawberry jam. SetFood also works out the price, so each food state must
    // call it on entry.
    plate.SetFood(0);
    Messenger::Broadcast(MessageId::SetMapleMayonnaiseArray, plate.fsmId);
    if (HallOneBoard* board = Board()) board->AddOriginalFoodIndex(plate.fsmId);
    StartFinishedFoodLesson(plate);
}

// Every leave handler that touches the board allows for a missing one, because plates also leave
// their states while the level scene is being taken down.
void MuffinOriginalState::OnLeave(IFsm* fsm, bool) {
    if (HallOneBoard* board = Board()) board->RemoveOriginalFoodIndex(fsm->Owner()->fsmId);
}

void MuffinWithMayonnaiseState::OnInit(IFsm*) {
    ChangeOn<MuffinWithMayonnaiseAndStrawberryState>(FsmEventID::GOTOMayonnaiseAndStrawberryState);
    EmptyOnServe();
    SubscribeEvent(static_cast<int>(FsmEventID::FlyToOrderPanel), {this, &MuffinWithMayonnaiseState::OnFlyToOrderPanel});
}

void MuffinWithMayonnaiseState::OnEnter(IFsm* fsm) {
    MuffinStateControl& plate = *fsm->Owner();
    MuffinStateControl::Show(plate.mayonnaiseImg, true);
    plate.SetFood(2);
    // The plate now waits for strawberry jam, so it joins that list; leaving for any reason, jam
    // or emptying, removes it again.
    if (HallOneBoard* board = Board()) board->AddStrawberrySeqIndexList(plate.fsmId);
}

void MuffinWithMayonnaiseState::OnLeave(IFsm* fsm, bool) {
    if (HallOneBoard* board = Board()) board->RemoveStrawberrySeqIndexList(fsm->Owner()->fsmId);
}

// The target must arrive as an engine::Vec3; an empty or differently typed value makes the cast
// return null and the plate stays as it is. Move and shrink start together and take 0.5 s, then
// the fade tweens start, and 0.1 s later the plate empties, about 0.6 s after the event.
void MuffinWithMayonnaiseState::OnFlyToOrderPanel(IFsm* fsm, const std::any&, const std::any& userData) {
    MuffinStateControl& plate = *fsm->Owner();
    engine::SceneObject* content = plate.content.Get();
    const engine::Vec3* target = std::any_cast<engine::Vec3>(&userData);
    if (!content || !target) return;
    // The tween and the timer can outlive the plate, so each step takes it from the handle again
    // and stops if it is gone.
    engine::Handle<MuffinStateControl> held(&plate);
    engine::Tweens::Scale(*content, 0.5f, kFlySeconds);
    engine::Tweens::Move(*content, *target, kFlySeconds).OnComplete([held] {
        MuffinStateControl* flown = held.Get();
        if (!flown) return;
        PlayTweens(*flown, true);
        KTool::Timer::WaitToDo(held, kEmptyAfterFadeSeconds, [held] {
            if (MuffinStateControl* faded = held.Get()) faded->FireEvent(FsmEventID::PlateToEmptyState);
        });
    });
}

void MuffinWithMapleState::OnInit(IFsm*) {
    ChangeOn<MuffinWithMapleAndCheeseState>(FsmEventID::GOTOMapleAndCheeseState);
    EmptyOnServe();
}

void MuffinWithMapleState::OnEnter(IFsm* fsm) {
    MuffinStateControl& plate = *fsm->Owner();
    MuffinStateControl::Show(plate.mappleImg, true);
    plate.SetFood(1);
    if (HallOneBoard* board = Board()) board->AddCheeseSeqIndexList(plate.fsmId);
}

void MuffinWithMapleState::OnLeave(IFsm* fsm, bool) {
    if (HallOneBoard* board = Board()) board->RemoveCheeseSeqIndexList(fsm->Owner()->fsmId);
}

void MuffinWithMayonnaiseAndStrawberryState::OnInit(IFsm*) { EmptyOnServe(); }

// With nothing more to wait for, the plate joins no board list, and so this state needs no leave
// handler.
void MuffinWithMayonnaiseAndStrawberryState::OnEnter(IFsm* fsm) {
    MuffinStateControl& plate = *fsm->Owner();
    MuffinStateControl::Show(plate.strawberryJamImg, true);
    plate.SetFood(4);
}

void MuffinWithMapleAndCheeseState::OnInit(IFsm*) { EmptyOnServe(); }

void MuffinWithMapleAndCheeseState::OnEnter(IFsm* fsm) {
    MuffinStateControl& plate = *fsm->Owner();
    MuffinStateControl::Show(plate.cheeseImg, true);
    plate.SetFood(3);
}
