#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/AssetReferenceType.h"
#include "engine/res/TextAsset.h"
#include "framework/IMod.h"
#include "framework/Singleton.h"
#include "progress/ShopPropTheme.h"

// The booster shop: its entries, and buying boosters for diamonds. The counts and diamonds belong
// to the player state, which stores each change at once.
class ModShop : public Singleton<ModShop>, public UI::IMod {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("ShopPropThemes", &ModShop::ShopPropThemesAsset);
    }

    void Load() override {}
    void Save() override {}

    // Buys num boosters of productId (0 … 7) for price diamonds; with too few diamonds only the tip shows.
    void GetPropById(int productId, int num, int price);

    // The authored entries: a JSON array of {"ShopId", "PropIcon", "Price", "OwnNum", "UnlockLevelIndex"}.
    std::shared_ptr<const engine::res::TextAsset> ShopPropThemesAsset;
    // The entries the shop shows, read from the asset before the first frame.
    std::vector<UI::ShopPropTheme> ShopPropThemes;
    // The boosters' localization keys, filled by the shop dialog.
    std::vector<std::string> PropName;

protected:
    void OnStart() override;
};

FK_TYPE_NAME(ModShop, "ModShop")
