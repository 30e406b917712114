#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DrinkStateControl.h"
#include "kitchen/MuffinStateControl.h"
#include "ui/SingleUiBehaviour.h"

// The kitchen board of restaurant 1, reached through Ins while shown: griddles bake cakes, plates
// take them and their toppings, and the drink machine fills juice. The cake and topping buttons and
// a cooked cake go to the waiting station with the smallest id.
class HallOneBoard : public VUI::SingleUiBehaviour<HallOneBoard> {
public:
    // Set in the template. Child k of a hub is the object of the station on child k of its
    // component transform.
    engine::Handle<engine::SceneObject> comalsTrans;
    engine::Handle<engine::SceneObject> platesTrans;
    engine::Handle<engine::SceneObject> ComalHub;
    engine::Handle<engine::SceneObject> PlatesHub;
    engine::Handle<DrinkStateControl> DrinkStateControl_;
    // The restaurant's item objects, by item slot.
    std::vector<engine::Handle<engine::SceneObject>> HallObjs;
    // The objects of the cake and topping buttons.
    engine::Handle<engine::SceneObject> cakeBtn;
    engine::Handle<engine::SceneObject> mayonnaiseBtn;
    engine::Handle<engine::SceneObject> mapleBtn;
    engine::Handle<engine::SceneObject> strawberryJamBtn;
    engine::Handle<engine::SceneObject> cheeseBtn;

    // Read when shown.
    std::vector<int> cutHallItemLevelArr;
    // The active stations, the last child first.
    std::vector<ComalStateControl*> _comalStateCtrlList;
    std::vector<MuffinStateControl*> _muffinStateControls;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
    // Covers the level's hall stack with the board.
    static void Show();
    // The smallest id of the list, or 0 when it is empty.
    static int GetCutIndex(const std::vector<int>& list);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIClose() override;

    // The buttons.
    void OnCakeButtonClick();
    void OnMayonnaiseClick();
    void OnMapleClick();
    void OnStrawberryJamClick();
    void OnCheeseClick();

    // Messages 6, 10 and 16 (the group is ignored; 16 does nothing).
    void InSertComalIndex(int groupId, int id);
    void RemoveComalIndex(int groupId, int id);
    void SetComalsArray(int value);
    // Message 20: a cooked cake goes to the free plate with the smallest id.
    void OnFinishedMuffinClicked(int groupId);
    void OnFinshMuffinClick() { OnFinishedMuffinClicked(0); }
    // Message 19: the served plate empties.
    void OnFindFoodSucceed(int id);
    void OnFinishedFoodClick(int id) { OnFindFoodSucceed(id); }

    // The plates join and leave the waiting lists; each remove takes the first occurrence.
    void AddPlateIndex(int id);
    void RemovePlateIndex(int id);
    void AddOriginalFoodIndex(int id);
    void RemoveOriginalFoodIndex(int id);
    void AddCheeseSeqIndexList(int id);
    void RemoveCheeseSeqIndexList(int id);
    void AddStrawberrySeqIndexList(int id);
    void RemoveStrawberrySeqIndexList(int id);
    // Whether a plate waits for a cake.
    bool IsPlatePosFull() const { return !seqPlate.empty(); }

protected:
    // Binds the five buttons.
    void OnCreate() override;

private:
    void DataInit();
    void PlateEvent(const std::vector<int>& list, ComalStateControl::FsmEventID eventId);

    std::vector<int> seqComal;
    std::vector<int> seqPlate;
    std::vector<int> seqIndexForMapleAndMayo;
    std::vector<int> seqIndexForCheese;
    std::vector<int> seqIndexForStrawberry;
};

FK_TYPE_NAME(HallOneBoard, "HallOneBoard")
