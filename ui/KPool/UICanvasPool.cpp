/*
 * Runs a coin effect in two chained routines. ShowEatCoinEffect spawns the coins and starts
 * ChooseOneStepType, which hops them if asked and then passes the list on to ChooseTwoStepType for
 * the flight and the return to the pool. The coins are held as handles because one may vanish
 * while a routine is suspended.
 */
#include "ui/KPool/UICanvasPool.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts {

void UICanvasPool::ShowEatCoinEffect(int count, engine::Vec3 start_pos, engine::Vec3 end_pos, JumpType jumpType) {
    Coins coins;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* coin = Spawn(coin_img);
        coin->GetTransform().SetPosition(start_pos);
        coins.emplace_back(coin);
    }
    StartRoutine(ChooseOneStepType(std::move(coins), jumpType, end_pos));
}

engine::Vec3 UICanvasPool::ChooseJumpDir(engine::Vec3 ori_pos, JumpType jumpType) {
    if (jumpType == JumpType::None) return {};
    engine::Random& random = engine::Random::Shared();
    // The upper bound is exclusive, so 21 allows an offset of 20.
    float x = static_cast<float>(random.Int(-20, 21));
    float y = static_cast<float>(random.Int(-20, 21));
    return {ori_pos.x + x, ori_pos.y + y, ori_pos.z};
}

engine::Routine UICanvasPool::ChooseOneStepType(Coins transforms, JumpType jumpType, engine::Vec3 end_pos) {
    if (jumpType == JumpType::Around) {
        for (const auto& handle : transforms) {
            engine::SceneObject* coin = handle.Get();
            if (!coin) continue;
            jumpDone_ = false;
            engine::Vec3 target = ChooseJumpDir(coin->GetTransform().Position(), jumpType);
            engine::Tweens::Jump(*coin, target, 1, 1, 0.5f).OnComplete([this] { jumpDone_ = true; });
        }
        if (!jumpDone_) co_await engine::WaitFor([this] { return jumpDone_; });
    }
    StartRoutine(ChooseTwoStepType(std::move(transforms), end_pos));
}

engine::Routine UICanvasPool::ChooseTwoStepType(Coins transforms, engine::Vec3 end_pos) {
    for (const auto& handle : transforms) {
        engine::SceneObject* coin = handle.Get();
        if (!coin) continue;
        // The callback runs 0.75 seconds later, so it keeps a handle and gives the coin back only
        // if it still exists.
        engine::Handle<engine::SceneObject> back = coin;
        engine::Tweens::Move(*coin, end_pos, 0.75f).SetUnscaled().OnComplete([this, back] {
            if (engine::SceneObject* done = back.Get()) Despawn(done, false);
        });
        // Staggers the departures: at normal speed, the last of five coins leaves about 0.4
        // seconds after the first.
        co_await engine::WaitSeconds(0.1);
    }
}

}  // namespace Game::Scripts
