#pragma once

#include <any>
#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "framework/IFsm.h"
#include "kitchen/ComalStateControl.h"

class DoubleClickButton;
class TweenAlpha;
class TweenScale;

// A plate of restaurant one: it takes a baked cake from a griddle, up to two toppings in a fixed
// order (maple then cheese, or mayonnaise then strawberry jam), serves its dish when tapped and
// throws it into the bin on a long press. Its state machine is named after fsmId; the state's dish id
// is the one orders ask for. It joins and leaves the board's waiting lists by direct calls.
class MuffinStateControl : public engine::Behaviour {
public:
    using FsmEventID = ComalStateControl::FsmEventID;

    // The dish ids of the plate's states.
    static constexpr int kNoFood = -1;

    // The layers of the dish; they stack as toppings go on.
    engine::Handle<engine::gui::Image> originalImg;
    engine::Handle<engine::gui::Image> mayonnaiseImg;
    engine::Handle<engine::gui::Image> mappleImg;
    engine::Handle<engine::gui::Image> strawberryJamImg;
    engine::Handle<engine::gui::Image> cheeseImg;
    engine::Handle<DoubleClickButton> buttonSelf;
    // The holder of the layers, and its fade and scale.
    engine::Handle<engine::SceneObject> content;
    engine::Handle<TweenAlpha> twAlpha;
    engine::Handle<TweenScale> twScale;
    // Positive and unique among the level's plates.
    int fsmId = 0;
    int cutStateId = kNoFood;
    int cutStateTotalPrice = 0;
    std::vector<int> cutHallItemLevelArr;
    // A throw-away has set off: taps are ignored until the plate next takes a cake.
    bool IsTriggerLongPress = false;

    // The fields a layout file sets: the images, the button, the content and its tweens, and fsmId.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Once per level, after the board activated the plate: makes the machine (a second plate with
    // the same fsmId throws "Already exist FSM '{0}'."), starts empty and listens to its button and
    // to the finished-food lesson.
    void OnInit();
    // Fires the event at the plate's machine, with the plate as sender.
    void FireEvent(FsmEventID eventId, std::any userdata = {});
    // The serve tap: offers the dish to the orders.
    void OnSingleClick();
    // The price of a food of restaurant one at the item levels read at set-up.
    int CalcStateSellValue(int FoodId) const;
    // The finished-food lesson's end: a plate holding food throws it away, with no side-goal rule.
    void OnTutorialLongPress(int foodState);
    // The machine; null before OnInit and once the plate is gone.
    const std::shared_ptr<Brakel::Fsm::IFsm<MuffinStateControl>>& Fsm() const { return fsm_; }

    // What the states do: enter a food state's dish and price, show a layer.
    void SetFood(int dishId);
    static void Show(const engine::Handle<engine::gui::Image>& layer, bool shown);

protected:
    void OnDestroyed() override;

private:
    void OnLongPressAction();
    // Sends the food to the bin and empties the plate.
    void ThrowAway(int dishId);

    std::shared_ptr<Brakel::Fsm::IFsm<MuffinStateControl>> fsm_;
};

FK_TYPE_NAME(MuffinStateControl, "MuffinStateControl")
