#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"

// The level's customers: six characters that walk in at regular times while seats and orders are
// left, take a random free seat, hand their order to the seat's panel and walk out again when the
// panel closes. Walks and waits run in scaled time.
class RoleGenerator : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the scene: the entry and exit points and the facings when walking from them.
    engine::Handle<engine::SceneObject> leftPos;
    engine::Handle<engine::SceneObject> rightPos;
    engine::Vec3 leftDir;
    engine::Vec3 rightDir;

    std::vector<engine::Handle<engine::SceneObject>> RolesList;       // idle characters
    std::map<int, engine::Handle<engine::SceneObject>> CutRolesDict;  // seat → its customer
    std::vector<int> DynRolesPosDictKeyList;                          // free seats
    std::map<int, engine::Vec3> StaticRolesPosDict;
    std::map<int, engine::Vec3> DynRolesPosDict;

    // Step 8 of the level's set-up: the seats, the six characters (the first six children), the loop.
    void OnInit();
    // The spawn loop "OnTimeExecute": 1 s, an attempt, 5 s, again; it stops when no seat or order is left.
    void StartGenerateRoleAndOrder();
    bool IsGenerating() const { return _onTimeExecute.IsRunning(); }
    // Customers walking out now.
    int Leaving() const { return leaving_; }
    // One attempt to send a customer in.
    void GenerateOneRole();
    // The seat of the order panel justNowEmptyIndex (its fsmId) is free again.
    void UpdateDynRolesPosDictKeyList(int justNowEmptyIndex);
    // The customer at the seat of the order panel customerIndex (its fsmId) walks out.
    void CallSomeOneLeave(int customerIndex);

private:
    engine::Routine OnTimeExecute();
    void Walk(engine::SceneObject& role, engine::Vec3 to, std::function<void()> arrived);
    void SitDown(const engine::Handle<engine::SceneObject>& role, int seat, const std::vector<int>& order);
    engine::SceneObject& DrawDoor() const;

    engine::RoutineHandle _onTimeExecute;
    int leaving_ = 0;
};

FK_TYPE_NAME(RoleGenerator, "RoleGenerator")
