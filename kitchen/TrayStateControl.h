#pragma once

#include <any>
#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "framework/IFsm.h"
#include "framework/MessageId.h"
#include "kitchen/ComalStateControl.h"

class DoubleClickButton;

// A tray of restaurants two to four, on one of the restaurant's two food lines: it may take a base
// item first (its pre stage), then a griddle's cooked food, then up to two dosings in either order.
// It announces on the message bus what it waits for; a tap serves its food, a long press throws it
// away. Its state machine is named after fsmId; its dish id comes from the restaurant's stage table.
class TrayStateControl : public engine::Behaviour {
public:
    using FsmEventID = ComalStateControl::FsmEventID;

    static constexpr int kNoFood = -1;

    engine::Handle<engine::gui::Image> originalImg;
    engine::Handle<engine::gui::Image> stageOneImg;
    engine::Handle<engine::gui::Image> stageTwoImg;
    // Only ever hidden.
    engine::Handle<engine::gui::Image> stageThreeImg;
    // The pre-stage base item; may be absent.
    engine::Handle<engine::gui::Image> stagePreImg;
    engine::Handle<DoubleClickButton> buttonSelf;
    // Positive and unique among the level's trays.
    int fsmId = 0;
    // The food line, 1 or 2.
    int fsmGroupId = 0;
    // When true an empty tray also waits for cooked food; when false only for its pre-stage item.
    bool EmptyAddIndex = true;
    int cutStateId = kNoFood;
    // Whether the first and the second dosing went on since the tray was last empty.
    bool isEnterOneStage = false;
    bool isEnterTwoStage = false;
    // A throw-away has set off: taps are ignored until the tray next leaves its empty state.
    bool IsTriggerLongPress = false;

    // The fields a layout file sets: the images, the button, fsmId, fsmGroupId and EmptyAddIndex.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Once per level, after the board activated the tray: makes the machine (a second tray with the
    // same fsmId throws "Already exist FSM '{0}'."), starts empty and listens to its button.
    void OnInit();
    // Destroys the machine; the board calls it when it is destroyed.
    void OnDes();
    void FireEvent(FsmEventID eventId, std::any userdata = {});
    // The machine; null before OnInit and after OnDes.
    const std::shared_ptr<Brakel::Fsm::IFsm<TrayStateControl>>& Fsm() const { return fsm_; }

    // The dish of the tray's line at a stage: 0 plain, 1 first dosing, 2 second dosing, 3 both.
    int StageDish(int stage) const;
    // Announces the tray's waiting with its group and id, queued for the next pump.
    void Announce(MessageId message) const;
    static void Show(const engine::Handle<engine::gui::Image>& layer, bool shown);

protected:
    // Removes its button listeners.
    void OnDestroyed() override;

private:
    void OnSingleClick();
    void OnlongPressClick();

    std::shared_ptr<Brakel::Fsm::IFsm<TrayStateControl>> fsm_;
};

FK_TYPE_NAME(TrayStateControl, "TrayStateControl")
