/*
 * Checks the booster shop: which entries are locked, what a purchase changes, how it pauses a
 * level and whether its unlock levels agree with the level tables. Tests enter the lobby or a
 * level through the fixture, open the shop by tap or by `Show`, and run a frame before looking at
 * it. Cells and shop entries are matched by shop id, and the player's data is the shared state
 * that a purchase changes and the booster panel displays.
 */
#include <algorithm>
#include <any>
#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/json/JToken.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/Props.h"
#include "kitchen/PropsHub.h"
#include "lobby/LobbyFixture.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "lobby/UI/ShopDialog.h"
#include "lobby/UI/ShopPropItemCell.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/ModShop.h"
#include "ui/SimpleViewHolder.h"

namespace {

using UI::ShopDialog;
using UI::ShopPropItemCell;

class ShopDialogTest : public lobby_test::LobbyFixture {
protected:
    // The shop opened by the board's shop button, after its first frame.
    ShopDialog& OpenByTap() {
        taps_.Tap(PathOf(Board().Owner()) + "/BottomBar/ShopBtn");
        runner_.Frames(1);
        ShopDialog* dialog = Top<ShopDialog>();
        // A missing dialog ends the test here with a clear message, before the null pointer could
        // be dereferenced below.
        if (!dialog) throw std::logic_error("the shop button opened no shop");
        return *dialog;
    }
    // The cells on show, by booster id.
    static std::vector<ShopPropItemCell*> Cells(const ShopDialog& dialog) {
        // Indexed by shop id, with null for a booster that has no visible cell. Inactive cells are
        // skipped so they cannot replace a visible one, and `at` throws for an id outside 0 to 7.
        std::vector<ShopPropItemCell*> cells(8, nullptr);
        for (ShopPropItemCell* cell : dialog.PropScroller->Owner().GetComponentsInChildren<ShopPropItemCell>())
            if (cell->Owner().ActiveInHierarchy()) cells.at(static_cast<std::size_t>(cell->propTheme.ShopId)) = cell;
        return cells;
    }
    static const UI::ShopPropTheme& Theme(int shopId) {
        for (const UI::ShopPropTheme& theme : ModShop::Ins()->ShopPropThemes)
            if (theme.ShopId == shopId) return theme;
        // Throws rather than returning a default, since the function returns a reference and a
        // wrong id is a mistake in the test.
        throw std::invalid_argument("no shop entry " + std::to_string(shopId));
    }
};

TEST_F(ShopDialogTest, EntriesAboveTheHighestOpenLevelAreLockedAndTheNamesAreSet) {
    EnterLobby([](GlobalData& player) { player.MaxUnlockLevelIndex(10101); });
    CloseSignIn();
    const ShopDialog& dialog = OpenByTap();
    EXPECT_EQ(ModShop::Ins()->PropName,
              (std::vector<std::string>{"Super_Kitchenware", "double_income", "Instant_Cooking", "magic_cake", "magic_candy",
                                        "extra_opportunities", "more_time", "more_guests"}));
    for (int id = 0; id < 8; ++id) {
        const ShopPropItemCell* cell = Cells(dialog)[static_cast<std::size_t>(id)];
        ASSERT_TRUE(cell) << id;
        // Strictly greater: an entry that unlocks at exactly 10101 is already open to this player.
        const bool locked = Theme(id).UnlockLevelIndex > 10101;
        EXPECT_EQ(cell->LockImg->ActiveSelf(), locked) << id;
        EXPECT_EQ(cell->buttonSelf->Interactable(), !locked) << id;
        EXPECT_EQ(cell->PriceText->Content(), std::to_string(Theme(id).Price)) << id;
        EXPECT_EQ(cell->OwnProp->Content(), "x" + std::to_string(Theme(id).OwnNum)) << id;
        EXPECT_EQ(cell->TitleText->Content(), LocalizedUtil::T(ModShop::Ins()->PropName[static_cast<std::size_t>(id)])) << id;
        EXPECT_TRUE(cell->PropIcon->GetSprite()) << id;
    }
    ShopPropItemCell& first = *Cells(dialog)[0];
    SimpleViewHolder holder;
    // The cell already shows booster 0. An update with id 200 must leave both its data and its
    // price text as they were.
    first.UpdateCell(holder, std::any(UI::ShopPropTheme{200, "", 1, 1, 99999}));
    EXPECT_EQ(first.propTheme.ShopId, 0) << "an id from 200 on is no booster";
    EXPECT_EQ(first.PriceText->Content(), std::to_string(Theme(0).Price));
}

TEST_F(ShopDialogTest, BuyingWithExactlyThePriceLeavesNoDiamondsAndTheOpenBoosterPanelShowsTheNewStock) {
    EnterLobby([](GlobalData& player) { player.MaxUnlockLevelIndex(20401); });
    CloseSignIn();
    GlobalData& player = *GlobalData::Ins();
    // Set before the panel opens, so 3 is the stock it first displays.
    player.SuperCookerNum(3);
    UI::LevelChoiceDialog::Show(1, 1, 1, 1);
    runner_.Frames(1);
    const PropsHub& panel = *Top<UI::LevelChoiceDialog>()->PropsHub_;
    ShopDialog::Show();
    runner_.Frames(1);
    const ShopDialog& dialog = *Top<ShopDialog>();
    // The boundary case: a balance equal to the price is enough, and the purchase brings it to
    // exactly 0.
    player.DiamondNum(Theme(0).Price);
    taps_.Tap(Cells(dialog)[0]->buttonSelf->Owner());
    EXPECT_EQ(player.DiamondNum(), 0);
    EXPECT_EQ(player.SuperCookerNum(), 3 + Theme(0).OwnNum);
    // The stock has already grown, but the panel underneath still shows the old 3; its text
    // catches up after the shop is closed and a frame has run.
    EXPECT_EQ(panel.nofire->Content(), "3");
    taps_.Tap(*dialog.BackBtn);
    runner_.Frames(1);
    EXPECT_EQ(panel.nofire->Content(), std::to_string(3 + Theme(0).OwnNum));
}

TEST_F(ShopDialogTest, InsideALevelTheShopStopsTimeUntilItCloses) {
    EnterLevel(10501, 1);
    ShopDialog::Show();
    runner_.Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Inside a level the shop hangs under the level's window dialog and not in the lobby, so it is
    // looked up there and closed through that dialog's `Back`.
    EXPECT_TRUE(ModWindowDialog::Ins()->Owner().GetComponentsInChildren<ShopDialog>().size() == 1u);
    ModWindowDialog::Ins()->Back(true);
    runner_.Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The first level key (as its sub-level 01 id) of which some row of the level table's `table`
// passes `used`.
int FirstLevel(const std::string& table, const std::function<bool(const ZOdirid::Data::Json::JToken&)>& used) {
    const auto asset = ZOdirid::Data::Json::JToken::Parse(DataController::Ins()->levelOrderConfig->Text());
    const auto rows = (*(*asset)[table])["Values"];
    // Stays INT_MAX when no row passes, so a table without a match does not affect the `std::min`
    // taken over several tables.
    int first = INT_MAX;
    // The rows need not be sorted, as the smallest key wins. Column 0 is the level key, and
    // integer division drops its last two digits: 10503 / 100 * 100 + 1 = 10501.
    for (std::int32_t i = 0; i < rows->Count(); ++i)
        if (used(*(*rows)[i])) first = std::min(first, (*(*rows)[i])[0]->AsInt() / 100 * 100 + 1);
    return first;
}

// Each entry opens when its booster first becomes usable in a level: the toggles, the candy and the
// dessert from their own levels, the extra chance with the first side goal, more time with the first
// timed level and more guests with the first level counted in customers.
TEST_F(ShopDialogTest, EachEntryUnlocksAtTheLevelItsBoosterIsFirstOffered) {
    Boot();
    // Never active: only the components' unlock levels are read.
    engine::SceneObject& holder = *engine::SceneObject::Create("boosters");
    holder.SetActive(false);
    const PropsHub& toggles = *holder.AddComponent<PropsHub>();
    const Props& buttons = *holder.AddComponent<Props>();
    int timed = INT_MAX, counted = INT_MAX;
    for (const char* table : {"restaurant_1", "restaurant_2", "restaurant_3", "restaurant_4"}) {
        // Column 1 decides the kind of level: above 0 it counts as timed, and exactly 0 as counted
        // in customers.
        timed = std::min(timed, FirstLevel(table, [](const auto& row) { return row[1]->AsInt() > 0; }));
        counted = std::min(counted, FirstLevel(table, [](const auto& row) { return row[1]->AsInt() == 0; }));
    }
    const int sideGoal = FirstLevel("levelOutSide", [](const auto& row) { return row[3]->AsInt() > 0; });
    // Listed in shop id order, 0 to 7, the order in which the final loop compares them. Ids 3 and
    // 4 take the `unlockLevel` values in reverse, index 1 before index 0.
    const std::vector<int> expected = {toggles.propUnlockIndex[0], toggles.propUnlockIndex[1], toggles.propUnlockIndex[2],
                                       buttons.unlockLevel[1],     buttons.unlockLevel[0],     sideGoal,
                                       timed,                      counted};
    // Asserted first, so a different number of entries stops the test before the comparison by id.
    ASSERT_EQ(ModShop::Ins()->ShopPropThemes.size(), expected.size());
    for (int id = 0; id < 8; ++id) EXPECT_EQ(Theme(id).UnlockLevelIndex, expected[static_cast<std::size_t>(id)]) << id;
}

}  // namespace
