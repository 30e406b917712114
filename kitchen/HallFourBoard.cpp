/*
 * Runs restaurant 4's board on top of the shared station routing. Buttons are bound at creation
 * with fixed group numbers, while levels, refill times and the cake price are read each time the
 * board is shown. Two cookers switch on children of their trays when a timer ends; a tap on a
 * ready egg or cake offers one such child and switches it off only through a callback from the
 * receiving side.
 */
#include "kitchen/HallFourBoard.h"

#include <cstddef>

#include "engine/layout/ReferenceFields.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/TimerImg.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"

namespace {

// The item slots of the griddles of groups 1 and 2, then of the trays of groups 1 and 2.
constexpr std::array<int, 4> kStationSlots{5, 4, 8, 7};
// The egg cooker reads the slot of the trays of group 1, the cake griddle the tomato's slot; the
// columns of their rows hold the refill times.
constexpr int kEggCookerSlot = 8;
constexpr int kCakeComalSlot = 11;
constexpr int kEggRefillColumn = 19;
constexpr int kCakeRefillColumn = 20;

}  // namespace

void HallFourBoard::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    HallBoardBase::Fields(v);
    v.Field("EggTrayTran", &HallFourBoard::EggTrayTran);
    v.Field("CakeTrayTran", &HallFourBoard::CakeTrayTran);
    v.Field("EggCookerTimerImg", &HallFourBoard::EggCookerTimerImg);
    v.Field("CakeComalTimerImg", &HallFourBoard::CakeComalTimerImg);
    v.Field("eggCookerBtn", &HallFourBoard::eggCookerBtn);
    v.Field("cakeComalBtn", &HallFourBoard::cakeComalBtn);
    v.Field("ripeCakeBtn", &HallFourBoard::ripeCakeBtn);
    v.Field("ripeEggBtn", &HallFourBoard::ripeEggBtn);
    v.Field("steakBtn", &HallFourBoard::steakBtn);
    v.Field("noodlesBtn", &HallFourBoard::noodlesBtn);
    v.Field("tomotoBtn", &HallFourBoard::tomotoBtn);
    v.Field("blackPepperBtn", &HallFourBoard::blackPepperBtn);
    v.Field("broccoliBtn", &HallFourBoard::broccoliBtn);
}

void HallFourBoard::OnCreate() {
    // The literals tie each button to a food line: steak, tomato and broccoli to group 1, noodles,
    // black pepper and egg to group 2. Broccoli and egg are both second dosings, each for its own
    // group.
    VUI::BindButton(this, steakBtn, "steakBtn", [this] { OnSteakClick(1); });
    VUI::BindButton(this, noodlesBtn, "noodlesBtn", [this] { OnNoodlesClick(2); });
    VUI::BindButton(this, tomotoBtn, "tomotoBtn", [this] { OnTomotoClick(1); });
    VUI::BindButton(this, blackPepperBtn, "blackPepperBtn", [this] { OnBlackPepperClick(2); });
    VUI::BindButton(this, broccoliBtn, "broccoliBtn", [this] { OnBroccoli(1); });
    VUI::BindButton(this, ripeEggBtn, "ripeEggBtn", [this] { OnRipeEggClick(2); });
    VUI::BindButton(this, eggCookerBtn, "eggCookerBtn", &HallFourBoard::OnEggCookerClick);
    VUI::BindButton(this, cakeComalBtn, "cakeComalBtn", &HallFourBoard::OnCakeComalClick);
    VUI::BindButton(this, ripeCakeBtn, "ripeCakeBtn", &HallFourBoard::OnRipeCakeClick);
}

void HallFourBoard::OnUIShow(const VUI::UIArgs& args) {
    // Must come first: it empties the waiting lists and adds the listeners that the stations
    // started by InitStations report to.
    HallBoardOf<HallFourBoard>::OnUIShow(args);
    InitStations(kStationSlots);
    GlobalData& player = *GlobalData::Ins();
    const std::vector<int> levels = player.GetCutHallItemLevelArr();
    // Slot 8 is also the third station slot, so this equals tray1Level: at level 3 the board opens
    // three trays in group 1 and a refill readies three eggs.
    eggCookerLevel = levels.at(kEggCookerSlot);
    cakeComalLevel = levels.at(kCakeComalSlot);
    eggCookerCdTime = player.GetCutItemCdTime(kEggCookerSlot, kEggRefillColumn);
    cakeComalCdTime = player.GetCutItemCdTime(kCakeComalSlot, kCakeRefillColumn);
    cakeFoodStateId = 2;
    // The price is worked out once per showing and reused for every cake served from this board.
    cakeSellPrice = player.CalcStateSellValue(cakeFoodStateId);
    ApplyUnlockFlags(kHall);
    // Nothing is ready at the start, whatever the template holds.
    for (engine::SceneObject* egg : EggTrayTran->Children()) egg->SetActive(false);
    for (engine::SceneObject* cake : CakeTrayTran->Children()) cake->SetActive(false);
}

void HallFourBoard::OnEggCookerClick() { Refill(*EggCookerTimerImg, eggCookerCdTime, EggTrayTran, eggCookerLevel); }
void HallFourBoard::OnCakeComalClick() { Refill(*CakeComalTimerImg, cakeComalCdTime, CakeTrayTran, cakeComalLevel); }

void HallFourBoard::OnRipeEggClick(int group) {
    const std::vector<engine::SceneObject*>& eggs = EggTrayTran->Children();
    // Refills activate children from 0 upwards and eggs are taken from the highest active one
    // down, so with 0, 1 and 2 ready a tap offers 2. Inactive children are passed over, and with
    // none ready the tap does nothing.
    for (auto it = eggs.rbegin(); it != eggs.rend(); ++it) {
        if (!(*it)->ActiveInHierarchy()) continue;
        engine::Handle<engine::SceneObject> egg(*it);
        // Returning here limits a tap to one egg. If no tray is waiting for the second dosing, the
        // callback does not run and the egg stays ready for another tap.
        return OnDosingTwoClickForEgg(group, [egg] {
            if (egg) egg->SetActive(false);
        });
    }
}

void HallFourBoard::OnRipeCakeClick() {
    // Cakes go from the lowest active child, the opposite of eggs, and only one is offered per
    // tap.
    for (engine::SceneObject* child : CakeTrayTran->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        engine::Handle<engine::SceneObject> cake(child);
        // The cake's own position and the price are handed over with the request. The cake is
        // switched off only in the callback, which holds a handle so that it can skip a cake that
        // no longer exists.
        return HallSceneManager::Ins()->OrdersGenerator_->SearchCutJuice(cakeFoodStateId, cake->GetTransform().Position(),
                                                                         cakeSellPrice, [cake] {
                                                                             if (cake) cake->SetActive(false);
                                                                         });
    }
}
