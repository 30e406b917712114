/*
 * Matches buttons and cooked cakes to stations by waiting lists. Griddle ids arrive by message,
 * plate ids through the Add and Remove methods; a click takes the smallest id of its list and
 * fires an event at the station with that id. Showing the board empties the lists, registers the
 * listeners and only then picks and initialises the level's stations. Firing an event takes no id
 * off a list here: it stays until its removal is called.
 */
#include "kitchen/HallOneBoard.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/layout/ReferenceFields.h"
#include "engine/core/TypeNames.h"
#include "framework/Callback.h"
#include "framework/DecimalText.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/ModWindowHall.h"
#include "kitchen/WaitingList.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"

using FsmEventID = ComalStateControl::FsmEventID;

namespace {

// The item slots of the griddles and of the plates.
constexpr std::size_t kGriddleSlot = 3;
constexpr std::size_t kPlateSlot = 4;

// The components of the last count + 1 children of a transform, the last child first, with their
// hub's children switched on.
// A board whose hubs are too small for the level or lack a station is a content fault.
template <class T>
std::vector<T*> ActivateLast(engine::SceneObject& hub, engine::SceneObject& components, int level) {
    const std::size_t n = components.ChildCount();
    // A level of 0 or less still gives one station, and level 2 gives 3. The clamp comes before
    // the cast, as a negative int cast to size_t becomes a huge count.
    const std::size_t count = static_cast<std::size_t>(std::max(level, 0)) + 1;
    // The hub may have more children than the components transform but not fewer, because one
    // child index serves both below. Nothing has been switched on yet when this throws.
    if (count > n || hub.ChildCount() < n)
        throw std::invalid_argument("HallOneBoard: " + components.Name() + " and " + hub.Name() + " hold no " +
                                    DecimalText(static_cast<int>(count)) + " " + engine::TypeNames::Of<T>());
    std::vector<T*> stations;
    for (std::size_t k = 0; k < count; ++k) {
        // With n = 5 and count = 3 this visits children 4, 3 and 2. Since count <= n, the index
        // cannot go below zero.
        engine::SceneObject& object = *components.Child(n - 1 - k);
        T* station = object.GetComponent<T>();
        if (!station) throw std::invalid_argument("HallOneBoard: " + object.Name() + " has no " + engine::TypeNames::Of<T>());
        hub.Child(n - 1 - k)->SetActive(true);
        stations.push_back(station);
    }
    return stations;
}

}  // namespace

void HallOneBoard::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("comalsTrans", &HallOneBoard::comalsTrans);
    v.Field("platesTrans", &HallOneBoard::platesTrans);
    v.Field("ComalHub", &HallOneBoard::ComalHub);
    v.Field("PlatesHub", &HallOneBoard::PlatesHub);
    v.Field("DrinkStateControl_", &HallOneBoard::DrinkStateControl_);
    v.Field("HallObjs", &HallOneBoard::HallObjs);
    v.Field("cakeBtn", &HallOneBoard::cakeBtn);
    v.Field("mayonnaiseBtn", &HallOneBoard::mayonnaiseBtn);
    v.Field("mapleBtn", &HallOneBoard::mapleBtn);
    v.Field("strawberryJamBtn", &HallOneBoard::strawberryJamBtn);
    v.Field("cheeseBtn", &HallOneBoard::cheeseBtn);
}

void HallOneBoard::Show() { ModWindowHall::Ins()->Cover({"UI/HallOneBoard"}, false, {}); }

// An empty list gives 0, so a click then does nothing as long as no station has the id 0.
int HallOneBoard::GetCutIndex(const std::vector<int>& list) { return WaitingList::Smallest(list); }

void HallOneBoard::OnCreate() {
    VUI::BindButton(this, cakeBtn, "cakeBtn", &HallOneBoard::OnCakeButtonClick);
    VUI::BindButton(this, mayonnaiseBtn, "mayonnaiseBtn", &HallOneBoard::OnMayonnaiseClick);
    VUI::BindButton(this, mapleBtn, "mapleBtn", &HallOneBoard::OnMapleClick);
    VUI::BindButton(this, strawberryJamBtn, "strawberryJamBtn", &HallOneBoard::OnStrawberryJamClick);
    VUI::BindButton(this, cheeseBtn, "cheeseBtn", &HallOneBoard::OnCheeseClick);
}

void HallOneBoard::OnUIShow(const VUI::UIArgs& args) {
    VUI::SingleUiBehaviour<HallOneBoard>::OnUIShow(args);
    // Ids and pointers of an earlier show must go before DataInit. A leftover id could be the
    // smallest and draw a click to a station that is not waiting.
    _comalStateCtrlList.clear();
    _muffinStateControls.clear();
    for (std::vector<int>* list : {&seqComal, &seqPlate, &seqIndexForMapleAndMayo, &seqIndexForCheese, &seqIndexForStrawberry})
        list->clear();
    // Registered before DataInit, so that a message sent from a station's OnInit already finds its
    // handler.
    Messenger::AddListener(MessageId::AddComalIndex, Callback<int, int>(this, &HallOneBoard::InSertComalIndex));
    Messenger::AddListener(MessageId::RemoveComalIndex, Callback<int, int>(this, &HallOneBoard::RemoveComalIndex));
    Messenger::AddListener(MessageId::RefreshComalIndexList, Callback<int>(this, &HallOneBoard::SetComalsArray));
    Messenger::AddListener(MessageId::Click_Finished_Food, Callback<int>(this, &HallOneBoard::OnFinishedMuffinClicked));
    Messenger::AddListener(MessageId::FindFoodSucceed, Callback<int>(this, &HallOneBoard::OnFindFoodSucceed));
    DataInit();
    DrinkStateControl_->OnInit();
}

void HallOneBoard::OnUIClose() {
    VUI::SingleUiBehaviour<HallOneBoard>::OnUIClose();
    // Each removal names the same message, object and method as its registration in OnUIShow; a
    // listener added there needs its twin here.
    Messenger::RemoveListener(MessageId::AddComalIndex, Callback<int, int>(this, &HallOneBoard::InSertComalIndex));
    Messenger::RemoveListener(MessageId::RemoveComalIndex, Callback<int, int>(this, &HallOneBoard::RemoveComalIndex));
    Messenger::RemoveListener(MessageId::RefreshComalIndexList, Callback<int>(this, &HallOneBoard::SetComalsArray));
    Messenger::RemoveListener(MessageId::Click_Finished_Food, Callback<int>(this, &HallOneBoard::OnFinishedMuffinClicked));
    Messenger::RemoveListener(MessageId::FindFoodSucceed, Callback<int>(this, &HallOneBoard::OnFindFoodSucceed));
}

void HallOneBoard::DataInit() {
    cutHallItemLevelArr = GlobalData::Ins()->HallItemLevelDict().At(GlobalData::CurrentHall);
    const std::vector<int>& flags =
        DataController::Ins()->GetCutUnlockObjSeqArr(GlobalData::CurrentHall, GlobalData::CurrentLevel);
    // The shorter list bounds the loop. With flags {1, 0} and three objects, object 0 goes on,
    // object 1 goes off and object 2 keeps its state.
    for (std::size_t i = 0; i < flags.size() && i < HallObjs.size(); ++i)
        if (engine::SceneObject* item = HallObjs[i].Get()) item->SetActive(flags[i] > 0);
    _comalStateCtrlList =
        ActivateLast<ComalStateControl>(*ComalHub, *comalsTrans, cutHallItemLevelArr.at(kGriddleSlot));
    _muffinStateControls =
        ActivateLast<MuffinStateControl>(*PlatesHub, *platesTrans, cutHallItemLevelArr.at(kPlateSlot));
    // Both lists are complete before the first OnInit runs, so a station that calls back into the
    // board finds the others in place.
    for (ComalStateControl* griddle : _comalStateCtrlList) griddle->OnInit();
    for (MuffinStateControl* plate : _muffinStateControls) plate->OnInit();
}

void HallOneBoard::OnCakeButtonClick() {
    // Held as a value, so a griddle leaving seqComal during the event does not change the choice.
    // With seqComal {3, 1, 2} griddle 1 gets the event, though 3 joined first.
    const int id = GetCutIndex(seqComal);
    for (ComalStateControl* griddle : _comalStateCtrlList)
        if (griddle->fsmId == id) griddle->FireEvent(FsmEventID::Transform2Cooking);
}

void HallOneBoard::PlateEvent(const std::vector<int>& list, FsmEventID eventId) {
    const int id = GetCutIndex(list);
    for (MuffinStateControl* plate : _muffinStateControls)
        if (plate->fsmId == id) plate->FireEvent(eventId);
}

// Mayonnaise and maple draw on one list, so either button can pick the same plate and only the
// event tells them apart.
void HallOneBoard::OnMayonnaiseClick() { PlateEvent(seqIndexForMapleAndMayo, FsmEventID::PlateMuffinTransformWithMayonnaise); }
void HallOneBoard::OnMapleClick() { PlateEvent(seqIndexForMapleAndMayo, FsmEventID::PlateMuffinTransformWithMaple); }
void HallOneBoard::OnStrawberryJamClick() { PlateEvent(seqIndexForStrawberry, FsmEventID::GOTOMayonnaiseAndStrawberryState); }
void HallOneBoard::OnCheeseClick() { PlateEvent(seqIndexForCheese, FsmEventID::GOTOMapleAndCheeseState); }

void HallOneBoard::InSertComalIndex(int, int id) { seqComal.push_back(id); }
void HallOneBoard::RemoveComalIndex(int, int id) { WaitingList::RemoveFirst(seqComal, id); }
void HallOneBoard::SetComalsArray(int) {}

void HallOneBoard::OnFinishedMuffinClicked(int) { PlateEvent(seqPlate, FsmEventID::SwitchToPlate); }

// The message names the plate itself, so no waiting list is searched, unlike in PlateEvent.
void HallOneBoard::OnFindFoodSucceed(int id) {
    for (MuffinStateControl* plate : _muffinStateControls)
        if (plate->fsmId == id) plate->FireEvent(FsmEventID::PlateToEmptyState);
}

// Ids are appended without a check for duplicates, so every Add needs its own Remove: an id added
// twice is still listed after one removal.
void HallOneBoard::AddPlateIndex(int id) { seqPlate.push_back(id); }
void HallOneBoard::RemovePlateIndex(int id) { WaitingList::RemoveFirst(seqPlate, id); }
void HallOneBoard::AddOriginalFoodIndex(int id) { seqIndexForMapleAndMayo.push_back(id); }
void HallOneBoard::RemoveOriginalFoodIndex(int id) { WaitingList::RemoveFirst(seqIndexForMapleAndMayo, id); }
void HallOneBoard::AddCheeseSeqIndexList(int id) { seqIndexForCheese.push_back(id); }
void HallOneBoard::RemoveCheeseSeqIndexList(int id) { WaitingList::RemoveFirst(seqIndexForCheese, id); }
void HallOneBoard::AddStrawberrySeqIndexList(int id) { seqIndexForStrawberry.push_back(id); }
void HallOneBoard::RemoveStrawberrySeqIndexList(int id) { WaitingList::RemoveFirst(seqIndexForStrawberry, id); }
