#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/tween/Tween.h"

// The level's combo meter: a circle that fills at each serve and drains over the hold time, and a bar
// of five steps. Serves that come before the circle has drained make a combo; its third, fourth and
// fifth serve pay the restaurant's combo rewards into the level's coins.
class BatterControl : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the scene.
    float buffTime = 3;  // seconds the circle takes to drain
    engine::Handle<engine::gui::Image> batterCircle;
    engine::Handle<engine::gui::Image> batterHorizontal;  // 0.2 per counted serve

    std::vector<int> comboRewardArr;  // for combos of 3, 4 and 5; read at the first serve
    int CutHitCount = 0;              // the running combo's count; 0 when none runs

    // A dish was served.
    void FillBatterCircle();
    // Pays the reward of a combo of that count (3 … 5; any other pays nothing).
    void CalcComboReward(int comboNum);

private:
    void Drain();

    engine::Tween circleFill_;
    engine::Tween circleDrain_;
    engine::Tween barFill_;
};

FK_TYPE_NAME(BatterControl, "BatterControl")
