/*
 * Decides in OnEnabled, from the player's star total, whether the restaurant is open, then in
 * OnStart shows one of three objects: full level, upgrade or progress. OnStart uses the two fields
 * that OnEnabled sets, so it has to run second.
 */
#include "lobby/UnlockPro.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "ui/SceneObjectExtension.h"
#include "engine/gui/Text.h"
#include "framework/DecimalText.h"
#include "progress/GlobalData.h"

bool UnlockPro::IsShowFullStat(int) const {
    const GlobalData* player = GlobalData::Ins().Get();
    return player && IsArrHasNum(player->GetCutHallItemLevelArr(hallIndex));
}

bool UnlockPro::IsArrHasNum(const std::vector<int>& arr) {
    // An empty list counts as full, since all_of is true for no elements.
    return std::all_of(arr.begin(), arr.end(), [](int level) { return level > 2; });
}

bool UnlockPro::IsShowUnlockPro(int index) const {
    const int* needed = index >= 1 && index <= 4 ? hallUnlockNum.Find(index) : nullptr;
    // Index 1 opens whatever the star count; index 2 needs 30, so 29 stars fail and 30 pass.
    return needed && (index == 1 || cutOwnStarNum >= *needed);
}

void UnlockPro::OnEnabled() {
    // A board shown without a player (a screenshot of the layout) counts no stars.
    GlobalData* player = GlobalData::Ins().Get();
    cutOwnStarNum = player ? player->GetCutOwnStarNum() : 0;
    isCutHallUnlock = IsShowUnlockPro(hallIndex);
}

void UnlockPro::OnStart() {
    const bool full = isCutHallUnlock && IsShowFullStat(hallIndex);
    SceneObjectExtension::SetShown(fullLevelObj, full);
    SceneObjectExtension::SetShown(upgradeObj, isCutHallUnlock && !full);
    SceneObjectExtension::SetShown(proObj, !isCutHallUnlock);
    if (isCutHallUnlock) return;
    engine::SceneObject* text = proObj ? proObj->Find("Text") : nullptr;
    if (engine::gui::Text* label = text ? text->GetComponent<engine::gui::Text>() : nullptr) {
        const int* needed = hallUnlockNum.Find(hallIndex);
        // With 12 stars and hallIndex 2 the label reads 12/30.
        label->SetContent(DecimalText(cutOwnStarNum) + "/" + DecimalText(needed ? *needed : 0));
    }
}
