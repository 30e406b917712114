#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "engine/res/Asset.h"
#include "engine/res/AssetRef.h"

namespace UI {

// The tuning record of the game's balance, the data asset "config". The member defaults are the
// values of a new record; the asset's values replace them.
class Config final : public engine::res::Asset {
public:
    std::int32_t totalLevelNum = 160;
    std::int32_t emptyForNavigation = 100;
    std::int32_t FreeDiamondTime = 120;
    std::int32_t FreeDiamond = 100;
    std::int32_t CollectStamiaTime = 1800;
    std::int32_t PigBankTime = 172800;  // seconds: the piggy bank's period
    std::int32_t pigBankMinNum = 18;    // a won level adds from pigBankMinNum up to, not including, pigBankMaxNum
    std::int32_t pigBankMaxNum = 31;
    std::int32_t OriginalCoinNum = 10000;
    std::int32_t OriginalStaminaNum = 5;  // the stamina maximum
    std::int32_t OriginalDiamondNum = 500;
    std::int32_t freeDiamondNum = 10;
    float CustomerPatience = 50.0f;   // seconds of scaled time
    float CustomerComeInTime = 4.0f;  // seconds of a customer's walk in or out
    std::int32_t watchVideoAddTimeValue = 10;
    std::int32_t AddTimePropValue = 30;
    std::int32_t PropPrice = 100;  // diamonds, for a booster bought inside a level
    std::int32_t moreDiamondNum = 10;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The asset "config", asked of the resource loader at every call, so a patch applies at once.
    static engine::res::AssetRef<Config> Ins();
};

}  // namespace UI
