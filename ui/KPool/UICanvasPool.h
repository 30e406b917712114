#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "engine/core/TypeNames.h"
#include "ui/UIPool.h"

namespace Game::Scripts {

enum class JumpType { None = 0, Around = 1 };

// A pool of coins that fly across a UI canvas: each coin may first hop to a random spot around the
// start, then the coins move to the end one after another and go back to the pool.
class UICanvasPool : public VUI::UIPool {
public:
    // The coin image's template.
    VUI::PrefabPtr coin_img;
    std::vector<engine::Handle<engine::SceneObject>> colored_tips;

    // Spawns count coins at start_pos and flies them to end_pos (world points). Without a coin
    // template, a count above 0 throws std::invalid_argument.
    void ShowEatCoinEffect(int count, engine::Vec3 start_pos, engine::Vec3 end_pos, JumpType jumpType);

    // None: the zero point; Around: ori_pos moved by whole offsets from -20 to 20 in x and y.
    static engine::Vec3 ChooseJumpDir(engine::Vec3 ori_pos, JumpType jumpType);
    static engine::Vec3 SetJumpDirFixed(engine::Vec3 ori_pos) { return {ori_pos.x, ori_pos.y + 20, ori_pos.z}; }
    static float SetMoveEndValue(engine::Vec3 point, bool vertical) { return vertical ? point.y + 20 : point.x + 20; }

private:
    using Coins = std::vector<engine::Handle<engine::SceneObject>>;

    engine::Routine ChooseOneStepType(Coins transforms, JumpType jumpType, engine::Vec3 end_pos);
    engine::Routine ChooseTwoStepType(Coins transforms, engine::Vec3 end_pos);

    // Set by the first hop to end; true while no hop runs.
    bool jumpDone_ = true;
};

}  // namespace Game::Scripts

FK_TYPE_NAME(Game::Scripts::UICanvasPool, "Game.Scripts.UICanvasPool")
