/*
 * Routes taps on a kitchen board to its cooking stations. Messages add station ids to per-group
 * waiting lists and take them out again; a tap picks the smallest id in the matching list and
 * fires a state event at the station whose fsmId equals it. The tap methods do not edit the lists
 * themselves, so a station stays listed until its removal message arrives. Showing follows a fixed
 * order: lists emptied, listeners added, then the derived board calls InitStations to activate and
 * start the stations.
 */
#include "kitchen/HallBoardBase.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/core/StaticReset.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ReferenceFields.h"
#include "framework/Callback.h"
#include "framework/DecimalText.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/WaitingList.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"

using FsmEventID = ComalStateControl::FsmEventID;

namespace {

engine::Handle<HallBoardBase> instance;
const engine::StaticReset resetInstance{[] { instance.Reset(); }};

// The components of the first count children of a hub, which are switched on. A hub too small for
// the count, or a child without the component, is a content fault.
template <class T>
std::vector<T*> ActivateFirst(engine::SceneObject& hub, int count) {
    // The negative test comes first because the cast would turn -1 into a huge size. A count equal
    // to the number of children is allowed, and a bad count throws before any child is switched
    // on.
    if (count < 0 || static_cast<std::size_t>(count) > hub.ChildCount())
        throw std::invalid_argument("The board's " + hub.Name() + " holds no " + DecimalText(count) + " " +
                                    engine::TypeNames::Of<T>());
    std::vector<T*> stations;
    // Children past the count are left as the template has them: with count 2 and four children, 0
    // and 1 are switched on while 2 and 3 are not touched.
    for (std::size_t index = 0; index < static_cast<std::size_t>(count); ++index) {
        engine::SceneObject& child = *hub.Child(index);
        T* station = child.GetComponent<T>();
        if (!station) throw std::invalid_argument("The board's " + child.Name() + " has no " + engine::TypeNames::Of<T>());
        child.SetActive(true);
        stations.push_back(station);
    }
    return stations;
}

}  // namespace

void HallBoardBase::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("ComalHub1", &HallBoardBase::ComalHub1);
    v.Field("ComalHub2", &HallBoardBase::ComalHub2);
    v.Field("TrayHub1", &HallBoardBase::TrayHub1);
    v.Field("TrayHub2", &HallBoardBase::TrayHub2);
    v.Field("DrinkStateControl_", &HallBoardBase::DrinkStateControl_);
    v.Field("hallItemList", &HallBoardBase::hallItemList);
}

engine::Handle<HallBoardBase> HallBoardBase::Ins() { return instance; }

int HallBoardBase::GetCutIndex(const std::vector<int>& list) { return WaitingList::Smallest(list); }

void HallBoardBase::OnUIShow(const VUI::UIArgs& args) {
    VUI::UIBehaviour::OnUIShow(args);
    // The lists are emptied before the listeners go in, so ids from an earlier showing are gone
    // when new messages arrive. Derived boards must call this before InitStations, or stations
    // that report while starting would go unheard or be wiped from the lists.
    instance = this;
    InitSeqList();
    Listen(true);
}

void HallBoardBase::OnUIClose() {
    VUI::UIBehaviour::OnUIClose();
    Listen(false);
}

// Adding and removing share one table, so the two cannot drift apart. Removal builds new Callback
// objects from the same board and method, so it depends on callbacks matching by value rather than
// by identity.
void HallBoardBase::Listen(bool add) {
    using Handler = void (HallBoardBase::*)(int, int);
    const std::pair<MessageId, Handler> pairs[] = {
        {MessageId::AddComalIndex, &HallBoardBase::InSertComalIndex},
        {MessageId::RemoveComalIndex, &HallBoardBase::RemoveComalIndex},
        {MessageId::AddTrayPreIndex, &HallBoardBase::InSertTrayPreIndex},
        {MessageId::RemoveTrayPreIndex, &HallBoardBase::RemoveTrayPreIndex},
        {MessageId::AddTrayIndex, &HallBoardBase::InsertTrayIndex},
        {MessageId::RemoveTrayIndex, &HallBoardBase::RemoveTrayIndex},
        {MessageId::AddDoSingOneIndex, &HallBoardBase::AddDoSingOneIndex},
        {MessageId::RemoveDoSingOneIndex, &HallBoardBase::RemoveDoSingOneIndex},
        {MessageId::AddDosingTwoIndex, &HallBoardBase::AddDosingTwoIndex},
        {MessageId::RemoveDosingTwoIndex, &HallBoardBase::RemoveDoSingTwoIndex},
    };
    for (const auto& [message, handler] : pairs) {
        if (add) Messenger::AddListener(message, Callback<int, int>(this, handler));
        else Messenger::RemoveListener(message, Callback<int, int>(this, handler));
    }
    // These two messages carry one int instead of a group and an id, so they do not fit the table
    // above.
    const Callback<int> finished(this, &HallBoardBase::OnFinishedFoodClicked);
    const Callback<int> served(this, &HallBoardBase::OnFindFoodSucceed);
    if (add) {
        Messenger::AddListener(MessageId::Click_Finished_Food, finished);
        Messenger::AddListener(MessageId::FindFoodSucceed, served);
    } else {
        Messenger::RemoveListener(MessageId::Click_Finished_Food, finished);
        Messenger::RemoveListener(MessageId::FindFoodSucceed, served);
    }
}

void HallBoardBase::InitSeqList() {
    // Groups 1 and 2 must exist even when nobody waits, because List throws for a missing key
    // instead of creating it.
    for (auto* lists : {&ComalGroupIdToSeqDict, &TrayGroupIdToSeqDict, &PreDishesIdToSeqDict, &DoSingOneIdToSeqDict,
                        &DoSingTwoIdToSeqDict})
        *lists = {{1, {}}, {2, {}}};
}

// Griddles of both groups share one flat list: counts 2 and 1 give two griddles of group 1
// followed by one of group 2. OnInit runs only after both hubs have passed their checks and the
// list is complete.
void HallBoardBase::InitComalFsmByNum(int c1, int c2) {
    _comalStateControls = ActivateFirst<ComalStateControl>(*ComalHub1, c1);
    const std::vector<ComalStateControl*> second = ActivateFirst<ComalStateControl>(*ComalHub2, c2);
    _comalStateControls.insert(_comalStateControls.end(), second.begin(), second.end());
    for (ComalStateControl* griddle : _comalStateControls) griddle->OnInit();
}

void HallBoardBase::InitTrayFsmByNum(int t1, int t2) {
    // Both hubs are checked before either member list changes, so a content fault in the second
    // leaves the previous trays in place.
    const std::vector<TrayStateControl*> first = ActivateFirst<TrayStateControl>(*TrayHub1, t1);
    const std::vector<TrayStateControl*> second = ActivateFirst<TrayStateControl>(*TrayHub2, t2);
    _trayStateControls1.assign(first.begin(), first.end());
    _trayStateControls2.assign(second.begin(), second.end());
    for (TrayStateControl* tray : first) tray->OnInit();
    for (TrayStateControl* tray : second) tray->OnInit();
    // The map points at the member vectors themselves, so refilling them with assign keeps these
    // pointers valid for the life of the board.
    TrayStateControlGroup = {{1, &_trayStateControls1}, {2, &_trayStateControls2}};
}

void HallBoardBase::InitStations(const std::array<int, 4>& slots) {
    const std::vector<int> levels = GlobalData::Ins()->GetCutHallItemLevelArr();
    // A level serves directly as a station count. With slots {5, 4, 8, 7}, levels[5] griddles open
    // in group 1 and levels[4] in group 2; a slot beyond the level array throws from at.
    comal1Level = levels.at(static_cast<std::size_t>(slots[0]));
    comal2Level = levels.at(static_cast<std::size_t>(slots[1]));
    tray1Level = levels.at(static_cast<std::size_t>(slots[2]));
    tray2Level = levels.at(static_cast<std::size_t>(slots[3]));
    InitComalFsmByNum(comal1Level, comal2Level);
    InitTrayFsmByNum(tray1Level, tray2Level);
    DrinkStateControl_->OnInit();
}

void HallBoardBase::ApplyUnlockFlags(int hall) {
    const std::vector<int>& flags = DataController::Ins()->GetCutUnlockObjSeqArr(hall, GlobalData::CurrentLevel);
    // The loop stops at the shorter of the two arrays, so items without a flag keep their current
    // state. Empty handles are skipped, and a flag other than 1 switches the item off.
    for (std::size_t i = 0; i < hallItemList.size() && i < flags.size(); ++i)
        if (engine::SceneObject* item = hallItemList[i].Get()) item->SetActive(flags[i] == 1);
}

void HallBoardBase::Refill(TimerImg& timer, int seconds, engine::Handle<engine::SceneObject> items, int count) {
    // The callback runs when the timer ends, so it holds a handle and looks the parent up again in
    // case it is gone by then. A negative count is raised to 0 before the cast, and count 3 with
    // only two children activates both and stops.
    timer.FillTimerImgGreenEndReset(static_cast<float>(seconds), [items, count] {
        engine::SceneObject* parent = items.Get();
        for (std::size_t i = 0; parent && i < static_cast<std::size_t>(std::max(count, 0)) && i < parent->ChildCount(); ++i)
            parent->Child(i)->SetActive(true);
    });
}

void HallBoardBase::GriddleEvent(int group) {
    // The id is copied before any event fires, so a station that changes the waiting list in
    // response cannot disturb this search. Griddles of both groups are compared, so ids have to be
    // unique across the groups.
    const int id = GetCutIndex(List(ComalGroupIdToSeqDict, group));
    for (ComalStateControl* griddle : _comalStateControls)
        if (griddle->fsmId == id) griddle->FireEvent(FsmEventID::Transform2Cooking);
}

void HallBoardBase::OnMainFoodClick_1(int group) { GriddleEvent(group); }
void HallBoardBase::OnMainFoodClick_2(int group) { GriddleEvent(group); }

// An unknown group throws from List. A known group whose trays have not been set up yet returns
// false, because TrayStateControlGroup is filled only by InitTrayFsmByNum.
bool HallBoardBase::TrayEvent(const std::map<int, std::vector<int>>& lists, int group, FsmEventID eventId) {
    // With ids 6 and 4 waiting, 4 is chosen whatever order they arrived in. An empty list gives 0,
    // which matches only a tray whose fsmId is 0.
    const int id = GetCutIndex(List(lists, group));
    auto trays = TrayStateControlGroup.find(group);
    if (trays == TrayStateControlGroup.end()) return false;
    bool fired = false;
    for (const engine::Handle<TrayStateControl>& tray : *trays->second) {
        if (!tray || tray->fsmId != id) continue;
        tray->FireEvent(eventId);
        // True means the event was sent to a tray, not that the tray's state was checked
        // afterwards.
        fired = true;
    }
    return fired;
}

void HallBoardBase::OnPreDishClick(int group) { TrayEvent(PreDishesIdToSeqDict, group, FsmEventID::ChangeToPreStageState); }
void HallBoardBase::OnDosingOneClick(int group) { TrayEvent(DoSingOneIdToSeqDict, group, FsmEventID::ChangeToStageOneState); }
void HallBoardBase::OnDosingTwoClick(int group) { TrayEvent(DoSingTwoIdToSeqDict, group, FsmEventID::ChangeToStageTwoState); }

void HallBoardBase::OnDosingTwoClickForEgg(int group, const std::function<void()>& findIt) {
    // The tray event comes first and findIt second, so an ingredient is used up only after a tray
    // has been told to take it. An empty findIt is skipped.
    if (TrayEvent(DoSingTwoIdToSeqDict, group, FsmEventID::ChangeToStageTwoState) && findIt) findIt();
}

// Adding does not look for duplicates, so an id announced twice is listed twice. Arrival order has
// no effect on taps, which go by the smallest id.
void HallBoardBase::InSertComalIndex(int group, int id) { List(ComalGroupIdToSeqDict, group).push_back(id); }
void HallBoardBase::RemoveComalIndex(int group, int id) { WaitingList::RemoveFirst(List(ComalGroupIdToSeqDict, group), id); }
void HallBoardBase::InsertTrayIndex(int group, int id) { List(TrayGroupIdToSeqDict, group).push_back(id); }
void HallBoardBase::RemoveTrayIndex(int group, int id) { WaitingList::RemoveFirst(List(TrayGroupIdToSeqDict, group), id); }
void HallBoardBase::InSertTrayPreIndex(int group, int id) { List(PreDishesIdToSeqDict, group).push_back(id); }
void HallBoardBase::RemoveTrayPreIndex(int group, int id) { WaitingList::RemoveFirst(List(PreDishesIdToSeqDict, group), id); }
void HallBoardBase::AddDoSingOneIndex(int group, int id) { List(DoSingOneIdToSeqDict, group).push_back(id); }
void HallBoardBase::RemoveDoSingOneIndex(int group, int id) { WaitingList::RemoveFirst(List(DoSingOneIdToSeqDict, group), id); }
void HallBoardBase::AddDosingTwoIndex(int group, int id) { List(DoSingTwoIdToSeqDict, group).push_back(id); }
void HallBoardBase::RemoveDoSingTwoIndex(int group, int id) { WaitingList::RemoveFirst(List(DoSingTwoIdToSeqDict, group), id); }

void HallBoardBase::OnFinishedFoodClicked(int group) {
    const int id = GetCutIndex(List(TrayGroupIdToSeqDict, group));
    // The group selects only the waiting list; the trays of both groups are then searched, so tray
    // ids must not repeat between groups.
    for (auto* trays : {&_trayStateControls1, &_trayStateControls2})
        for (const engine::Handle<TrayStateControl>& tray : *trays)
            if (tray && tray->fsmId == id) tray->FireEvent(FsmEventID::SwitchToPlate);
}

// The message names the tray itself, so no waiting list is consulted.
void HallBoardBase::OnFindFoodSucceed(int id) {
    for (auto* trays : {&_trayStateControls1, &_trayStateControls2})
        for (const engine::Handle<TrayStateControl>& tray : *trays)
            if (tray && tray->fsmId == id) tray->FireEvent(FsmEventID::PlateToEmptyState);
}

bool HallBoardBase::IsHasEmptyTrayPos(int FsmGroupId) const { return !List(TrayGroupIdToSeqDict, FsmGroupId).empty(); }

void HallBoardBase::OnDestroyed() {
    // Stations are reached through handles because some may already be gone when the board is
    // destroyed; those are skipped.
    for (auto* trays : {&_trayStateControls1, &_trayStateControls2})
        for (const engine::Handle<TrayStateControl>& tray : *trays)
            if (TrayStateControl* station = tray.Get()) station->OnDes();
}

const std::vector<int>& HallBoardBase::List(const std::map<int, std::vector<int>>& lists, int group) {
    // A lookup with find keeps a wrong group from silently creating an empty list, as operator[]
    // would.
    auto found = lists.find(group);
    if (found == lists.end()) throw std::out_of_range("The board has no tray group " + DecimalText(group));
    return found->second;
}

std::vector<int>& HallBoardBase::List(std::map<int, std::vector<int>>& lists, int group) {
    // Casting const away is valid here because the map came in as non-const; both overloads thus
    // share one lookup and one error.
    return const_cast<std::vector<int>&>(List(std::as_const(lists), group));
}
