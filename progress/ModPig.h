#pragma once

#include <cstdint>

#include "data/json/FieldVisitor.h"
#include "framework/IMod.h"
#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"

// The piggy bank's module: whether it can be emptied, and its daily refresh time ("PigRefreshTime").
// The bank's diamonds belong to the player state.
class ModPig : public Singleton<ModPig>, public UI::IMod {
public:
    static constexpr int kCanGetDiamonds = 150;

    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Refreshes when the last refresh lies before yesterday.
    void Load() override;
    void Save() override {}
    // Stores today's local midnight as the refresh time.
    void Refresh();

    // The piggy bank's diamonds.
    int PigBankNum() const;
    bool CanGet() const { return PigBankNum() >= kCanGetDiamonds; }
    // The last refresh lies before yesterday's local midnight.
    bool CheckRefresh() const;
    // Seconds until the bank's time runs out.
    std::int64_t RemindTime() const;

private:
    std::int64_t _lastRefreshTime = 0;
};

FK_TYPE_NAME(ModPig, "ModPig")
