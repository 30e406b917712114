#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DrinkStateControl.h"
#include "kitchen/TimerImg.h"
#include "kitchen/TrayStateControl.h"
#include "ui/UIBehaviour.h"

// The kitchen board shared by restaurants 2, 3 and 4, reached through Ins once one is shown: the
// griddles and trays of food lines (groups) 1 and 2, the lists of the stations waiting for each kind
// of delivery, which the stations keep up to date by message, and the routing of every tap to the
// waiting station with the smallest id. The restaurants' boards add their counts, drink machine,
// item objects, buttons and cookers.
class HallBoardBase : public VUI::UIBehaviour {
public:
    // Set in the template: the stations of each group are the children of its hub.
    engine::Handle<engine::SceneObject> ComalHub1;
    engine::Handle<engine::SceneObject> ComalHub2;
    engine::Handle<engine::SceneObject> TrayHub1;
    engine::Handle<engine::SceneObject> TrayHub2;
    engine::Handle<DrinkStateControl> DrinkStateControl_;
    // The restaurant's item objects, by item slot.
    std::vector<engine::Handle<engine::SceneObject>> hallItemList;

    // The station counts of groups 1 and 2, read when shown.
    int comal1Level = 0;
    int comal2Level = 0;
    int tray1Level = 0;
    int tray2Level = 0;
    // The active stations: griddles of group 1 then group 2, trays by group, in child order.
    std::vector<ComalStateControl*> _comalStateControls;
    std::vector<engine::Handle<TrayStateControl>> _trayStateControls1;
    std::vector<engine::Handle<TrayStateControl>> _trayStateControls2;
    std::map<int, std::vector<engine::Handle<TrayStateControl>>*> TrayStateControlGroup;
    // Group → the ids of the stations waiting: empty griddles; trays that take cooked food; empty
    // trays (a pre-dish); trays that take the first dosing; trays that take the second.
    std::map<int, std::vector<int>> ComalGroupIdToSeqDict{{1, {}}, {2, {}}};
    std::map<int, std::vector<int>> TrayGroupIdToSeqDict{{1, {}}, {2, {}}};
    std::map<int, std::vector<int>> PreDishesIdToSeqDict{{1, {}}, {2, {}}};
    std::map<int, std::vector<int>> DoSingOneIdToSeqDict{{1, {}}, {2, {}}};
    std::map<int, std::vector<int>> DoSingTwoIdToSeqDict{{1, {}}, {2, {}}};

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
    static engine::Handle<HallBoardBase> Ins();
    // The smallest id of the list, or 0 when it is empty.
    static int GetCutIndex(const std::vector<int>& list);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIClose() override;

    void InitSeqList();
    // Activates the first children of each hub and starts their stations.
    void InitComalFsmByNum(int comal1Level, int comal2Level);
    void InitTrayFsmByNum(int cutTrayLevel1, int cutTrayLevel2);

    // The taps, each with the button's group. A group other than 1 or 2 throws std::out_of_range.
    void OnMainFoodClick_1(int group);
    void OnMainFoodClick_2(int group);
    void OnPreDishClick(int group);
    void OnDosingOneClick(int group);
    void OnDosingTwoClick(int group);
    // As OnDosingTwoClick; findIt runs only when a tray took the dosing.
    void OnDosingTwoClickForEgg(int group, const std::function<void()>& findIt);

    // The stations' messages.
    void InSertComalIndex(int group, int id);
    void RemoveComalIndex(int group, int id);
    void InsertTrayIndex(int group, int id);
    void RemoveTrayIndex(int group, int id);
    void InSertTrayPreIndex(int group, int id);
    void RemoveTrayPreIndex(int group, int id);
    void AddDoSingOneIndex(int group, int id);
    void RemoveDoSingOneIndex(int group, int id);
    void AddDosingTwoIndex(int group, int id);
    void RemoveDoSingTwoIndex(int group, int id);
    // Message 20: the group's cooked food goes to the waiting tray with the smallest id.
    void OnFinishedFoodClicked(int group);
    // Message 19: the served tray empties.
    void OnFindFoodSucceed(int id);
    // Whether a tray of the group takes cooked food.
    bool IsHasEmptyTrayPos(int FsmGroupId) const;

protected:
    // The steps every restaurant's board takes when shown, after the lists and listeners: station
    // counts from the item slots (griddles 1, griddles 2, trays 1, trays 2), stations, drink machine.
    void InitStations(const std::array<int, 4>& slots);
    // Each item object is active exactly when the level's unlock flag of its slot is 1.
    void ApplyUnlockFlags(int hall);
    // A cooker's refill: when its timer completes, children 0 to count - 1 of its transform become
    // active. A tap while a refill runs starts another.
    static void Refill(TimerImg& timer, int seconds, engine::Handle<engine::SceneObject> items, int count);
    // The trays' machines go with the board.
    void OnDestroyed() override;

private:
    // Adds or removes the twelve message listeners.
    void Listen(bool add);
    // Fires the event at the tray of the group with the smallest id in the list; false when none.
    bool TrayEvent(const std::map<int, std::vector<int>>& lists, int group, ComalStateControl::FsmEventID eventId);
    void GriddleEvent(int group);
    static std::vector<int>& List(std::map<int, std::vector<int>>& lists, int group);
    static const std::vector<int>& List(const std::map<int, std::vector<int>>& lists, int group);
};

FK_TYPE_NAME(HallBoardBase, "HallBoardBase")
