/*
 * Pays out diamonds and shows them as pooled icons moving across the screen. Both
 * AddDiamonWithAnim overloads end in FlyIcons, which spawns the icons at one point, optionally
 * lets them jump apart, then sends them off one at a time; the first overload also credits the
 * player before its delay. The icons and the pool are held through handles between steps, because
 * a scene object may be gone by the time a routine resumes or a tween completes.
 */
#include "progress/UI/UIStaticDate.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/UIAssetLoad.h"
#include "lobby/UI/AudioManager.h"
#include "progress/GlobalData.h"
#include "ui/DiamondPool.h"

namespace UI {

namespace {

constexpr float kJumpPower = 10;
constexpr float kJumpSeconds = 0.4f;
constexpr float kFlySeconds = 0.4f;
constexpr double kFlyInterval = 0.2;

// How far an icon jumps from where it was spawned: x by xSign × a, y by b, with a and b drawn per
// icon from the inclusive ranges.
struct JumpSpread {
    int xSign;
    int aMin, aMax;
    int bMin, bMax;
};

struct Flight {
    int icons;
    JumpSpread spread;
    bool arrivalSound;
};

// The negative sign throws reward icons towards smaller x by 5 to 13, while y shifts by anything
// from -10 to 9; the four-icon spread goes the other way in x.
constexpr JumpSpread kRewardSpread{-1, 5, 13, -10, 9};
constexpr Flight kFourIconFlight{4, {1, 15, 19, -5, 19}, false};

engine::SceneObject& SpawnIcon(VUI::DiamondPool& pool, engine::Vec3 at) {
    engine::SceneObject& icon = *pool.Spawn(UIAssetLoad::uiAssetLoader()->DiamondImg);
    icon.GetTransform().SetPosition(at);
    icon.GetTransform().SetLocalScale({1, 1, 1});
    return icon;
}

// Adding 1 to each maximum makes it reachable, since the upper bound of Random.Int is exclusive.
// The jumps of one flight start in the same pass and last equally long, so one shared flag serves
// for them all.
void Jump(engine::SceneObject& icon, const JumpSpread& spread, const std::shared_ptr<bool>& landed) {
    engine::Random& random = engine::Random::Shared();
    const int a = random.Int(spread.aMin, spread.aMax + 1);
    const int b = random.Int(spread.bMin, spread.bMax + 1);
    const engine::Vec3 from = icon.GetTransform().Position();
    const engine::Vec3 to{from.x + static_cast<float>(spread.xSign * a), from.y + static_cast<float>(b), 0};
    engine::Tweens::Jump(icon, to, kJumpPower, 1, kJumpSeconds).OnComplete([landed] { *landed = true; });
}

// The completion may run after the pool or the icon is destroyed, so it captures handles instead
// of references. The sound does not depend on the pool still being there.
void FlyHome(engine::SceneObject& icon, engine::Handle<VUI::DiamondPool> pool, engine::Vec3 endPos, bool sound) {
    engine::Tweens::Move(icon, endPos, kFlySeconds).OnComplete([pool, icon = engine::Handle<engine::SceneObject>(&icon), sound] {
        if (VUI::DiamondPool* home = pool.Get()) home->Despawn(icon.Get(), false);
        if (sound) AudioManager::PlaySfx("Audio/get_diamond");
    });
}

// The arguments are taken by value so that they live in the coroutine's frame across its waits.
engine::Routine FlyIcons(Flight flight, engine::Vec3 animStartPos, engine::Vec3 endPos, bool isNeedJump,
                         std::function<void()> action) {
    const engine::Handle<VUI::DiamondPool> pool = VUI::DiamondPool::Ins();
    if (!pool) {
        // Whatever the action pays must not be lost with the icons.
        engine::Log::Error("No diamond icon pool in this scene: the diamonds arrive without their flight");
        if (action) action();
        co_return;
    }
    // Shared with the jump tweens, which may outlive this routine.
    auto landed = std::make_shared<bool>(true);
    std::vector<engine::Handle<engine::SceneObject>> icons;
    for (int i = 0; i < flight.icons; ++i) {
        engine::SceneObject& icon = SpawnIcon(*pool, animStartPos);
        if (isNeedJump) {
            *landed = false;
            Jump(icon, flight.spread, landed);
        }
        icons.emplace_back(&icon);
    }
    // A named awaitable: the compiler mishandles a capturing temporary inside co_await here.
    const engine::WaitFor jumpsLanded([landed] { return *landed; });
    if (!*landed) co_await jumpsLanded;
    for (const engine::Handle<engine::SceneObject>& icon : icons) {
        if (engine::SceneObject* live = icon.Get()) FlyHome(*live, pool, endPos, flight.arrivalSound);
        // The wait also follows the last icon: four icons start at 0, 0.2, 0.4 and 0.6 s, action
        // runs at about 0.8 s and the last one lands near 1.0 s.
        co_await engine::WaitSeconds(kFlyInterval);
    }
    if (action) action();
}

}  // namespace

engine::Routine UIStaticDate::AddDiamonWithAnim(int addValue, float delay, engine::Vec3 animStartPos,
                                                engine::Vec3 endPos, bool isNeedJump, std::function<void()> action) {
    GlobalData& player = *GlobalData::Ins();
    // The credit comes before the first wait, so a routine stopped during the delay or the flight
    // has already paid.
    player.DiamondNum(player.DiamondNum() + addValue);
    // 30 diamonds give 30 / 20 = 1, raised to 2 icons; 500 give 25; 5000 give 250, cut to 100.
    const Flight flight{std::clamp(addValue / 20, 2, 100), kRewardSpread, true};
    co_await engine::WaitRealSeconds(delay);
    co_await FlyIcons(flight, animStartPos, endPos, isNeedJump, std::move(action));
}

engine::Routine UIStaticDate::AddDiamonWithAnim(engine::Vec3 animStartPos, engine::Vec3 endPos, bool isNeedJump,
                                                std::function<void()> action) {
    return FlyIcons(kFourIconFlight, animStartPos, endPos, isNeedJump, std::move(action));
}

// Level 45 with star 2 gives 2 + 2 × 10000 + 5 × 100 + 10000 = 30502. Keys stay distinct for
// levels from 0 up while starIndex is between 0 and 99.
int UIStaticDate::GetChapterAndIndexKey(int levelIndex, int starIndex) {
    return starIndex + (levelIndex / 20) * 10000 + (levelIndex % 20) * 100 + 10000;
}

}  // namespace UI
