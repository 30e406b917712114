/*
 * Walks a character between its starting position and the anchor chosen by endPosIndex. OnStart
 * fixes both ends, then starts MoveRole, whose loop launches one round trip per cycle.
 */
#include "lobby/RoleAnimControl.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/gui/Animator.h"
#include "engine/tween/Tweens.h"
#include "lobby/LobbySceneManager.h"

void RoleAnimControl::OnStart() {
    startPos = Owner().GetTransform().Position();
    // The fallback: without a manager, a valid index or a live anchor, the character walks on the
    // spot.
    endPos = startPos;
    const LobbySceneManager* manager = LobbySceneManager::Ins().Get();
    const LobbyScenePos* anchors = manager ? manager->LobbyScenePos.Get() : nullptr;
    if (anchors && endPosIndex >= 0 && endPosIndex < static_cast<int>(anchors->posArr.size()))
        if (const engine::SceneObject* anchor = anchors->posArr[endPosIndex].Get()) endPos = anchor->GetTransform().Position();
    if (auto* animator = GetComponent<engine::gui::Animator>()) animator->Play("Walk");
    StartRoutine(MoveRole());
}

engine::Routine RoleAnimControl::MoveRole() {
    for (;;) {
        engine::SceneObject& role = Owner();
        // Two legs of 5 s leave 1 s of rest in the 11 s cycle; a leftover tween would pull against
        // the new one.
        engine::Tweens::Kill(role);
        engine::Tweens::Move(role, endPos, kWalkSeconds).OnComplete([self = engine::Handle<RoleAnimControl>(this)] {
            if (RoleAnimControl* walker = self.Get()) engine::Tweens::Move(walker->Owner(), walker->startPos, kWalkSeconds);
        });
        co_await engine::WaitSeconds(kCycleSeconds);
    }
}
