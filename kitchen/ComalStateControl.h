#pragma once

#include <any>
#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Image.h"
#include "framework/IFsm.h"
#include "engine/core/TypeNames.h"

class DoubleClickButton;
class MultipleAudio;
class TimerImg;

// A griddle, the first station of every food line: it cooks the raw food the board puts on it,
// holds the cooked food until a tap hands it on (when a plate or tray can take it) and, once the
// tutorial is over, burns food left too long. Its state machine is named after fsmId.
class ComalStateControl : public engine::Behaviour {
public:
    // The event ids of every station's and order panel's state machine. An event reaches only the
    // machine it is fired at; a state that has no handler for it ignores it.
    enum class FsmEventID : int {
        None = 0,
        Transform2Cooking = 1,
        ComalToEmptyState = 2,
        SwitchToPlate = 3,
        ChangeToStageOneState = 4,
        ChangeToStageTwoState = 5,
        ChangeToPreStageState = 6,
        PlateMuffinTransformWithMayonnaise = 7,
        PlateMuffinTransformWithMaple = 8,
        PlateToEmptyState = 9,
        GOTOMayonnaiseAndStrawberryState = 10,
        GOTOMapleAndCheeseState = 11,
        FlyToOrderPanel = 12,
        ChangeToOrderShowState = 13,
        SendArgsToOrderShowState = 14,
        HideOneDishInOrderShowState = 15,
    };

    // Every cook's time while the quick-cook booster is on.
    static constexpr float kQuickCookSeconds = 0.5f;

    // The look of the food while it cooks, when cooked and when burnt (the burnt one is also what
    // flies to the bin).
    engine::Handle<engine::gui::Image> cooking;
    engine::Handle<engine::gui::Image> cookingFinish;
    engine::Handle<engine::gui::Image> cookingBlack;
    // The griddle's touch area: a tap hands cooked food on, a long press clears burnt food.
    engine::Handle<DoubleClickButton> buttonSelf;
    // Seconds; replaced at set-up by the item's cooking time.
    float cookingTime = 5.0f;
    // Seconds from cooked to burnt.
    float cookFinishToBlackTime = 14.0f;
    // The ring on timerImgObj, taken at set-up.
    engine::Handle<TimerImg> timerImg;
    // Positive and unique among the level's griddles; names the machine and is the id the board queues.
    int fsmId = 0;
    // The food line, 1 or 2.
    int fsmGroupId = 0;
    // The restaurant item whose upgrade level picks the row of the item values, and the column of
    // that row holding the cooking time in seconds.
    int levelIndex = 0;
    int sellIndex = 0;
    engine::Handle<engine::SceneObject> timerImgObj;
    // Invoking it while the food is cooked acts as a tap on it (the first-run tutorial uses it).
    engine::MulticastDelegate<void()> OnButtonClick;

    // The fields a layout file sets: everything above but timerImg and OnButtonClick.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Once per level, after the board activated the griddle: makes the machine (a second griddle
    // with the same fsmId throws "Already exist FSM '{0}'."), takes the ring, fixes the cooking time
    // and starts empty.
    void OnInit();
    // Fires the event at this griddle's machine, with the griddle as sender.
    void FireEvent(FsmEventID eventId, std::any userdata = {});
    // The machine; null before OnInit and once the griddle is gone.
    const std::shared_ptr<Brakel::Fsm::IFsm<ComalStateControl>>& Fsm() const { return fsm_; }

    // What the states show and play: one of the food's looks, the ring, and the sizzle holder of the
    // audio manager (null without one).
    static void Show(const engine::Handle<engine::gui::Image>& look, bool shown);
    void ShowTimerRing(bool shown);
    static MultipleAudio* Sizzles();

protected:
    // Destroys the machine, which leaves its current state with the shutdown flag.
    void OnDestroyed() override;

private:
    std::shared_ptr<Brakel::Fsm::IFsm<ComalStateControl>> fsm_;
};

FK_TYPE_NAME(ComalStateControl, "ComalStateControl")
