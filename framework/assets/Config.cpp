/*
 * Lists the tuning record's fields for the JSON visitor and loads the record through UResources. A
 * new tuning member needs an entry in Fields as well as its default in the class, or the visitor
 * never sees it.
 */
#include "framework/assets/Config.h"

#include "data/resources/UResources.h"

namespace UI {

void Config::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("totalLevelNum", &Config::totalLevelNum);
    v.Field("emptyForNavigation", &Config::emptyForNavigation);
    v.Field("FreeDiamondTime", &Config::FreeDiamondTime);
    v.Field("FreeDiamond", &Config::FreeDiamond);
    // The spelling is part of the field name, so the data and this string must change together.
    v.Field("CollectStamiaTime", &Config::CollectStamiaTime);
    v.Field("PigBankTime", &Config::PigBankTime);
    v.Field("pigBankMinNum", &Config::pigBankMinNum);
    v.Field("pigBankMaxNum", &Config::pigBankMaxNum);
    v.Field("OriginalCoinNum", &Config::OriginalCoinNum);
    v.Field("OriginalStaminaNum", &Config::OriginalStaminaNum);
    v.Field("OriginalDiamondNum", &Config::OriginalDiamondNum);
    // A separate field from FreeDiamond: the names are close, but the defaults are 10 here and 100
    // there.
    v.Field("freeDiamondNum", &Config::freeDiamondNum);
    v.Field("CustomerPatience", &Config::CustomerPatience);
    v.Field("CustomerComeInTime", &Config::CustomerComeInTime);
    v.Field("watchVideoAddTimeValue", &Config::watchVideoAddTimeValue);
    v.Field("AddTimePropValue", &Config::AddTimePropValue);
    v.Field("PropPrice", &Config::PropPrice);
    v.Field("moreDiamondNum", &Config::moreDiamondNum);
}

engine::res::AssetRef<Config> Config::Ins() { return ZOdirid::Update::UResources::Load<Config>("config"); }

}  // namespace UI
