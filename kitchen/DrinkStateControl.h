#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"

class TimerImg;

// A restaurant's drink machine: a row of cups, as many in use as the machine's upgrade level, filled
// all together by one green ring. A full cup offers its drink to the orders when tapped; a served cup
// empties and starts a fill of its own. Every fill's completion refills every cup in use.
class DrinkStateControl : public engine::Behaviour {
public:
    // The drink's dish id.
    int DrinkStateIndex = 0;
    // The restaurant item whose upgrade level picks the row of the item values, and the column of
    // that row holding the fill time in seconds.
    int unlockSeqIndex = 0;
    int sellindex = 0;
    std::vector<engine::Handle<engine::SceneObject>> cutActiveDrink;
    // The cups are its children, in cup order; each has an "EmptyImg", a "FillImg" and a button.
    engine::Handle<engine::SceneObject> juiceHub;
    engine::Handle<TimerImg> timerImg;
    // The cups by the index their buttons pass.
    std::vector<engine::Handle<engine::SceneObject>> JuicesTransforms;
    float makingDrinkTime = 0;
    int cutCanShowJuiceNum = 0;

    // The fields a layout file sets: the dish id, the item slot and column, the hub, the ring and the cups.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // At level start, from the restaurant's board: the cups in use shown empty and not tappable, and
    // the first fill.
    void OnInit();
    // The tap on cup juiceIndex.
    void OnFinishedJuiceClick(int juiceIndex);

protected:
    // Binds each cup's button to its index; a cup without a button is an error naming it.
    void OnCreate() override;

private:
    void ShowCutAllEmptyCup();
    void FillCutEmptyCup();
    void DisableBtn();
    void StartFill();
    static void SetCupFull(engine::SceneObject& cup, bool full);
};

FK_TYPE_NAME(DrinkStateControl, "DrinkStateControl")
