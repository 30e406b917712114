/*
 * Moves customers through a level. A timed loop draws an idle character and a free seat, walks the
 * character from a door to the seat and hands over its order; later the character walks out and
 * becomes idle again. A character is in RolesList while idle and in CutRolesDict while it holds a
 * seat. Leaving takes two separate calls, one freeing the seat and one sending the character out.
 * OnInit must come first, since it fills these lists and starts the loop.
 */
#include "kitchen/RoleGenerator.h"

#include <cstddef>
#include <utility>

#include "engine/core/Random.h"
#include "engine/gui/Animator.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/Config.h"
#include "kitchen/HallSceneManager.h"
#include "progress/GlobalData.h"

namespace {

constexpr std::size_t kRoles = 6;
// An attempt needs this many idle characters. With six in total, the one leaving when three are
// idle brings the number away to four, and the next attempt waits.
constexpr std::size_t kFewestIdle = 3;
constexpr float kFirstWait = 1;
constexpr float kNextWait = 5;

void Play(engine::SceneObject& role, const char* state) {
    if (auto* animator = role.GetComponent<engine::gui::Animator>()) animator->Play(state);
}

void Face(engine::SceneObject& role, engine::Vec3 angles) { role.GetTransform().SetLocalEulerAngles(angles); }

// Callers use the result as an index, so below must be at least 1; they check for empty lists
// first.
int Draw(std::size_t below) { return engine::Random::Shared().Int(0, static_cast<int>(below)); }

OrdersGenerator& Orders() { return *HallSceneManager::Ins()->OrdersGenerator_; }

}  // namespace

void RoleGenerator::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("leftPos", &RoleGenerator::leftPos);
    v.Field("rightPos", &RoleGenerator::rightPos);
    v.Field("leftDir", &RoleGenerator::leftDir);
    v.Field("rightDir", &RoleGenerator::rightDir);
}

void RoleGenerator::OnInit() {
    StaticRolesPosDict = HallSceneManager::Ins()->OrderCanvas_->RolesPosDict;
    DynRolesPosDict = StaticRolesPosDict;
    DynRolesPosDictKeyList.clear();
    for (const auto& [seat, position] : DynRolesPosDict) DynRolesPosDictKeyList.push_back(seat);
    RolesList.clear();
    for (std::size_t k = 0; k < kRoles && k < Owner().ChildCount(); ++k) {
        engine::SceneObject* role = Owner().Child(k);
        // Characters stay hidden until GenerateOneRole has placed them at a door.
        role->SetActive(false);
        RolesList.emplace_back(role);
    }
    StartGenerateRoleAndOrder();
}

void RoleGenerator::StartGenerateRoleAndOrder() { _onTimeExecute = StartRoutine(OnTimeExecute()); }

engine::Routine RoleGenerator::OnTimeExecute() {
    while (true) {
        // Both waits lie between two attempts, so they come at about 1, 7 and 13 seconds.
        co_await engine::WaitSeconds(kFirstWait);
        GenerateOneRole();
        co_await engine::WaitSeconds(kNextWait);
    }
}

void RoleGenerator::GenerateOneRole() {
    if (GlobalData::IsRunSpeGuidance) return;
    // One customer at a time during the first-run tutorial.
    if (GlobalData::IsRunningGuidance && RolesList.size() < kRoles) return;
    // Ends the whole loop, not only this attempt. A customer reaching the door can still trigger a
    // single attempt afterwards.
    if (DynRolesPosDictKeyList.empty() || !Orders().HasOrder()) {
        _onTimeExecute.Stop();
        return;
    }
    if (RolesList.size() < kFewestIdle) return;
    const auto picked = RolesList.begin() + Draw(RolesList.size());
    // Copied before the erase, which invalidates the iterator.
    const engine::Handle<engine::SceneObject> role = *picked;
    RolesList.erase(picked);
    engine::SceneObject& door = DrawDoor();
    role->GetTransform().SetPosition(door.GetTransform().Position());
    role->SetActive(true);
    Face(*role, door.GetTransform().Position().x < 0 ? leftDir : rightDir);
    const auto free = DynRolesPosDictKeyList.begin() + Draw(DynRolesPosDictKeyList.size());
    const int seat = *free;
    // The seat is taken when the walk starts, not on arrival, so another attempt during the walk
    // cannot draw it.
    DynRolesPosDictKeyList.erase(free);
    CutRolesDict[seat] = role;
    engine::Vec3 target = DynRolesPosDict.at(seat);
    target.z = 0;
    // The order is fetched at the door and carried by the callback to SitDown; if there is none,
    // an empty list is passed on.
    const std::vector<int> order = Orders().GetOrderList().value_or(std::vector<int>{});
    Play(*role, "Walk");
    Walk(*role, target, [this, role, seat, order] { SitDown(role, seat, order); });
}

void RoleGenerator::SitDown(const engine::Handle<engine::SceneObject>& role, int seat, const std::vector<int>& order) {
    // If the character is gone by now, only its pose is skipped; the order is still shown.
    if (engine::SceneObject* sitting = role.Get()) {
        Face(*sitting, rightDir);
        Play(*sitting, "Idle");
    }
    HallSceneManager& level = *HallSceneManager::Ins();
    level.OrderCanvas_->TopBar_->SetCutLeftPersonNum();
    // A panel's id is one above its seat: seat 2 opens panel 3, and the two methods below subtract
    // 1 to get back.
    Orders().ShowOrderContent(seat + 1, order);
    if (GlobalData::IsRunningGuidance && !GlobalData::Ins()->IsFinishGuidance()) level.StartTuorial();
}

void RoleGenerator::UpdateDynRolesPosDictKeyList(int justNowEmptyIndex) {
    // The caller must report a seat once per departure, because a duplicate entry could be drawn
    // for two customers.
    DynRolesPosDictKeyList.push_back(justNowEmptyIndex - 1);
}

void RoleGenerator::CallSomeOneLeave(int customerIndex) {
    const auto seated = CutRolesDict.find(customerIndex - 1);
    // No customer is recorded for this seat, for example on a repeated call, so nothing happens.
    if (seated == CutRolesDict.end()) return;
    const engine::Handle<engine::SceneObject> role = seated->second;
    CutRolesDict.erase(seated);
    // DrawDoor dereferences one of the two points, so at least one must exist.
    if (!leftPos.Get() && !rightPos.Get()) return;
    if (!role.Get()) return;
    engine::SceneObject& door = DrawDoor();
    Play(*role, "Walk");
    // The facings are swapped compared with walking in, as the character now heads towards the
    // door.
    Face(*role, door.GetTransform().Position().x < 0 ? rightDir : leftDir);
    ++leaving_;
    Walk(*role, door.GetTransform().Position(), [this, role] {
        --leaving_;
        // Idle only once the door is reached. An attempt follows at once if orders remain, without
        // waiting for the loop.
        RolesList.push_back(role);
        if (Orders().HasOrder()) GenerateOneRole();
    });
}

void RoleGenerator::Walk(engine::SceneObject& role, engine::Vec3 to, std::function<void()> arrived) {
    // The duration is the same for any distance, so longer ways are walked faster.
    engine::Tweens::Move(role, to, UI::Config::Ins()->CustomerComeInTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(arrived));
}

// An entry or exit point: either side with even odds; the one that is set when only one is.
engine::SceneObject& RoleGenerator::DrawDoor() const {
    const bool left = engine::Random::Shared().Value() < 0.5f;
    if (left && leftPos.Get()) return *leftPos;
    return rightPos.Get() ? *rightPos : *leftPos;
}
