/*
 * Plays the restaurant shop board by taps in a booted game and checks saved levels, coins, cells
 * and screens after them. Most tests call EnterLobby, which changes the player before the lobby
 * scene loads, then OpenShop, then tap a cell; that brings up the upgrade tip, whose button makes
 * the purchase. A second, lighter fixture has only the lobby's screen stack and closes the shop a
 * thousand times to count ad requests. The last two tests work as a pair: one buys an upgrade into
 * a SQLite file, and the other, run as a child process, reads it back.
 */
#include <sys/wait.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "client/ModAd.h"
#include "app/GameComponents.h"
#include "engine/render/ImageAssets.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/SqlitePrefStore.h"
#include "kitchen/KitchenFixture.h"
#include "lobby/ItemUnlockTipDialog.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/MainBoard.h"
#include "lobby/UI/ShopDialog.h"
#include "lobby/UI/ShopGoodsItem.h"
#include "lobby/UnlockPro.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "support/LogCapture.h"
#include "support/ScriptedHost.h"
#include "support/StartedClient.h"

namespace {

using engine::SceneObject;
using testing_support::ChildProcess;

// The same zero-based number picks the cell, the entry in the saved level array and the price, so
// in {1, 1, 1, 2, 1, ...} the 2 belongs to this item.
constexpr int kGriddle = 3;  // restaurant 1's griddle, on sale from the first level

// The booted game in the lobby with the tutorial finished and the day's sign-in closed; today's
// tasks hold the spending task.
class HallOneShopBoardTest : public kitchen_test::KitchenFixture {
protected:
    // Boots at most once in a test but loads the lobby again at every call, so a loop can use it
    // for each of its cases. `before` runs ahead of the load, so the new lobby is built from the
    // changed player.
    void EnterLobby(const std::function<void(GlobalData&)>& before = {}) {
        if (!booted_) {
            TodaysTasks(R"({"SpendLittleMoney": {"Type": 2, "Level": 0}})");
            Boot();
            booted_ = true;
        }
        Player().IsFinishGuidance(true);
        if (before) before(Player());
        engine::SceneManager::LoadScene("Lobby");
        // The wait gives the sign-in dialog time to come up. It is closed only when it really is
        // on top, so a later call on which it does not appear goes on without closing the main
        // board.
        runner_.Seconds(1.2);
        if (Top() && Top()->Name() == "DailyBonusDialog") {
            LobbyUIMod::Ins()->Back(true);
            runner_.Frames(1);
        }
    }
    static void Levels(GlobalData& player, int hall, std::vector<int> levels) { player.ChangeCutHallItemLevel(hall, std::move(levels)); }

    // The screen on top is the last item of the last group of the last page. The result is null
    // without a lobby, a page or a group; a group is expected to hold at least one item.
    static SceneObject* Top() {
        const LobbyUIMod* lobby = LobbyUIMod::Ins().Get();
        if (!lobby || lobby->Pages.empty() || lobby->Pages.back().Groups.empty()) return nullptr;
        return lobby->Pages.back().Groups.back()->Items.back().Instance.Get();
    }
    UI::HallOneShopBoard& OpenShop(int hall) {
        // Show only starts the opening; the frame after it lets the board and its cells come up
        // before the caller uses them.
        UI::HallOneShopBoard::Show(hall);
        runner_.Frames(1);
        return *UI::HallOneShopBoard::Ins();
    }
    // The shown cells by slot.
    static std::vector<UI::ShopGoodsItem*> Cells() {
        // Sorts the cells by their own index, whatever order the tree gives them in: slot 2 found
        // first makes the vector three long, with null in 0 and 1 until those turn up. The
        // pointers belong to the current list, so ask again after a purchase, which builds the
        // list anew.
        std::vector<UI::ShopGoodsItem*> cells;
        for (UI::ShopGoodsItem* cell : UI::HallOneShopBoard::Ins()->shopScrollView->Owner().GetComponentsInChildren<UI::ShopGoodsItem>()) {
            const auto slot = static_cast<std::size_t>(cell->_shopItemCell.cellIndex);
            if (cells.size() <= slot) cells.resize(slot + 1);
            cells[slot] = cell;
        }
        return cells;
    }
    static ItemUnlockTipDialog* Tip() { return Top() ? Top()->GetComponent<ItemUnlockTipDialog>() : nullptr; }
    static int TaskProgress() { return DailyTaskProgress(DailyTaskType::SpendLittleMoney); }
    static int Price(int hall, int level, int slot) { return DataController::Ins()->GetNextLvPrice(hall, level, slot); }
    static bool Playing(const UI::ShopGoodsItem& cell) { return cell.upGradePartical->IsPlaying(); }

    bool booted_ = false;
};

TEST_F(HallOneShopBoardTest, AnItemAtLevelTwoBoughtWithExactlyItsPriceReachesThreeAndCelebratesOnce) {
    int price = 0;
    EnterLobby([&price](GlobalData& player) {
        // Asked inside the callback because EnterLobby has booted the game by then; the test body
        // outside has no tables to read yet.
        price = Price(1, 2, kGriddle);
        Levels(player, 1, {1, 1, 1, 2, 1, 1, 1, 1, 1});
        // Holding exactly the price is the edge of being able to pay: the purchase must go through
        // and leave 0.
        player.CoinsNum(price);
    });
    OpenShop(1);
    // Read before the purchase, since the spending task counts coins and the check below needs the
    // growth, which must equal the price.
    const int progress = TaskProgress();
    taps_.Tap(Cells()[kGriddle]->Owner());
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->CellCutLevel, 2);
    EXPECT_EQ(Tip()->toNextLvCoin, price);
    taps_.Tap(*Tip()->Owner().Find("ContentBG/UpgradeBtn"));

    EXPECT_EQ(Player().GetCutHallItemLevelArr(1)[kGriddle], 3);
    EXPECT_EQ(Player().CoinsNum(), 0);
    EXPECT_EQ(TaskProgress(), progress + price);
    // The saved index tells the rebuilt list which cell plays its particles. After the next
    // opening it must be -1 again, or the same upgrade would be celebrated each time the shop
    // opens.
    EXPECT_EQ(Player().saveData->CutUpgradeItemIndex(), kGriddle);
    EXPECT_FALSE(Tip()) << "the tip closed";
    // Fetched again on purpose: the cells from before the purchase belong to the old list.
    const std::vector<UI::ShopGoodsItem*> cells = Cells();
    EXPECT_EQ(cells[kGriddle]->_shopItemCell.cutLevel, 3) << "the list was built again";
    for (std::size_t slot = 0; slot < cells.size(); ++slot) EXPECT_EQ(Playing(*cells[slot]), slot == kGriddle) << slot;
    EXPECT_EQ(UI::HallOneShopBoard::Ins()->CoinsText->Content(), "0");

    taps_.Tap(*UI::HallOneShopBoard::Ins()->BackBtnTran);
    EXPECT_EQ(Top()->Name(), "MainBoard");
    OpenShop(1);
    for (const UI::ShopGoodsItem* cell : Cells()) EXPECT_FALSE(Playing(*cell)) << "a later opening celebrates nothing";
    EXPECT_EQ(Player().saveData->CutUpgradeItemIndex(), -1);
}

TEST_F(HallOneShopBoardTest, TheListShowsLockedCompleteAndBuyableItems) {
    // In `shown`, 0 means locked and 1 to 3 is the item's level. `furthest` packs restaurant,
    // level and star into one number, so 10301 is restaurant 1, level 3, star 1, and 20101 already
    // lies in restaurant 2.
    struct Case {
        const char* what;
        std::vector<int> saved;
        int furthest;  // the furthest level won
        std::vector<int> shown;
    };
    // At the first level the last three items of restaurant 1 are not yet on sale.
    for (const Case& c : {Case{"new player", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 10101, {1, 1, 1, 1, 1, 1, 0, 0, 0}},
                          Case{"a level 3 item among others", {3, 2, 1, 1, 1, 1, 1, 1, 1}, 10301, {3, 2, 1, 1, 1, 1, 1, 0, 0}},
                          Case{"everything at 3 reads no unlock table", {3, 3, 3, 3, 3, 3, 3, 3, 3}, 10101, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
                          Case{"a furthest level past the restaurant counts as its last", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 20101,
                               {1, 1, 1, 1, 1, 1, 1, 1, 1}}}) {
        // Each case loads the lobby anew with its own levels and progress, so nothing carries over
        // from the case before.
        EnterLobby([&c](GlobalData& player) {
            Levels(player, 1, c.saved);
            player.MaxUnlockLevelIndex(c.furthest);
        });
        OpenShop(1);
        EXPECT_EQ(UI::HallOneShopBoard::Ins()->CutItemLvAndUnlockArr, c.shown) << c.what;
        const std::vector<UI::ShopGoodsItem*> cells = Cells();
        ASSERT_EQ(cells.size(), c.shown.size()) << c.what;
        for (std::size_t slot = 0; slot < cells.size(); ++slot) {
            const UI::ShopGoodsItem& cell = *cells[slot];
            const int level = c.shown[slot];
            // The four states follow from the one number: 0 shows the lock and the price with the
            // button off, 1 and 2 show the picture and the price with the button on, and 3 shows
            // the picture and the complete mark with the button off.
            EXPECT_EQ(cell.LockObj->ActiveSelf(), level == 0) << c.what << " slot " << slot;
            EXPECT_EQ(cell.Icon->Owner().ActiveSelf(), level > 0) << c.what << " slot " << slot;
            EXPECT_EQ(cell.CompleteImage->ActiveSelf(), level == 3) << c.what << " slot " << slot;
            EXPECT_EQ(cell.PriceBlock->ActiveSelf(), level < 3) << c.what << " slot " << slot;
            EXPECT_EQ(cell.buttonSelf->Interactable(), level == 1 || level == 2) << c.what << " slot " << slot;
            // The text is compared even where the price block is hidden, so a complete cell must
            // still hold what the table gives for level 3.
            EXPECT_EQ(cell.PriceText->Content(), std::to_string(Price(1, level, static_cast<int>(slot)))) << c.what;
            EXPECT_TRUE(cell.Icon->GetSprite()) << c.what << " slot " << slot << ": the picture of its level";
        }
        // Cells at level 1 or 2 are left out because a tap on them would open the tip, and the
        // check after the loop could no longer tell who opened it.
        for (std::size_t slot = 0; slot < cells.size(); ++slot)
            if (c.shown[slot] == 0 || c.shown[slot] == 3) taps_.Tap(cells[slot]->Owner());
        EXPECT_FALSE(Tip()) << c.what << ": locked and complete items take no tap";
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
    }
}

TEST_F(HallOneShopBoardTest, TooFewCoinsBuyNothingAndShowThePriceInRed) {
    int price = 0;
    EnterLobby([&price](GlobalData& player) {
        price = Price(1, 1, kGriddle);
        // One coin short is the nearest failing case, so a comparison that is off by one would let
        // the purchase through here.
        player.CoinsNum(price - 1);
    });
    OpenShop(1);
    taps_.Tap(Cells()[kGriddle]->Owner());
    ASSERT_TRUE(Tip());
    const engine::gui::Color red{1, 0, 0, 1};
    EXPECT_EQ(Tip()->UpgradeNeedCoinNumText->GetColor(), red);
    EXPECT_FALSE(Tip()->isEnoughCoin);
    taps_.Tap(*Tip()->Owner().Find("ContentBG/UpgradeBtn"));
    EXPECT_TRUE(Tip()) << "the tip stays";
    EXPECT_EQ(Player().GetCutHallItemLevelArr(1)[kGriddle], 1);
    EXPECT_EQ(Player().CoinsNum(), price - 1);

    // The coins change while the tip is open. Closing it and tapping the cell again gives a fresh
    // tip, whose colour is worked out from the new amount.
    Player().CoinsNum(price);
    taps_.Tap(*Tip()->Owner().Find("CloseBtn"));
    taps_.Tap(Cells()[kGriddle]->Owner());
    EXPECT_NE(Tip()->UpgradeNeedCoinNumText->GetColor(), red) << "enough coins show the price as laid out";
}

TEST_F(HallOneShopBoardTest, ClosingInTheLevelSceneLoadsTheLobby) {
    EnterLobby();
    EnterLevel(10101, 1);
    // The board is opened over a running level here, so closing it has to change the scene instead
    // of going back to a main board below.
    UI::HallOneShopBoard::Show(1);
    runner_.Frames(1);
    ASSERT_TRUE(UI::HallOneShopBoard::Ins()) << "covers the level's dialog stack";
    UI::HallOneShopBoard::Ins()->OnCloseBtnClick();
    // The scene change needs frames to happen; the active scene is looked at only after two of
    // them.
    runner_.Frames(2);
    EXPECT_EQ(ActiveScene(), "Lobby");
}

TEST_F(HallOneShopBoardTest, TheAddButtonOpensTheBoosterShop) {
    EnterLobby();
    taps_.Tap(OpenShop(1).AddDiamondBtn->Owner());
    // Asking for exactly one dialog in the lobby's whole tree also catches a tap that opens the
    // shop twice.
    EXPECT_EQ(LobbyUIMod::Ins()->Owner().GetComponentsInChildren<UI::ShopDialog>().size(), 1u);
}

TEST_F(HallOneShopBoardTest, AValueKindOutsideOneToThreeIsLoggedAndTheTipStillCloses) {
    EnterLobby();
    DataController& tables = *DataController::Ins();
    std::string text = tables.ItemLvPriceValueImgConfig->Text();
    const std::string row = "[4, 3, 3, 2, 2, 1,";
    const std::size_t at = text.find(row);
    // This must stop the test when the row is missing, since replace throws on a position past the
    // end of the text.
    ASSERT_NE(at, std::string::npos) << "restaurant 1's value kinds";
    // Only the fifth number changes, from 2 to 4, which puts it just outside the range of kinds.
    // The rest of the table stays valid.
    text.replace(at, row.size(), "[4, 3, 3, 2, 4, 1,");
    // The table's text is held as a const asset, so the edit goes in as a new asset, and ReadTable
    // has to parse it before the shop opens.
    tables.ItemLvPriceValueImgConfig = std::make_shared<const engine::res::TextAsset>(text);
    tables.ReadTable();
    OpenShop(1);
    // Capturing starts once the shop is open, so the message found below comes from the tap on the
    // cell and not from building the list.
    testing_support::LogCapture log;
    taps_.Tap(Cells()[kGriddle]->Owner());
    EXPECT_TRUE(log.Contains("iconType"));
    ASSERT_TRUE(Tip());
    taps_.Tap(*Tip()->Owner().Find("CloseBtn"));
    EXPECT_FALSE(Tip());
    // A second item must still open its tip, which shows that the bad value left neither the stack
    // nor the board stuck.
    taps_.Tap(Cells()[0]->Owner());
    EXPECT_TRUE(Tip()) << "play goes on";
}

TEST_F(HallOneShopBoardTest, TheProgressWidgetsShowTheStarsMissingOrTheUpgradeState) {
    struct Case {
        int stars;
        bool full;  // restaurant 2's items all at 3
        const char* pro;  // the stars text, or null when unlocked
        bool upgrade;
    };
    // 29 and 30 stars lie on both sides of the unlock limit of 30. The third case has the same
    // stars as the second, so only the item levels decide between the upgrade and the full mark.
    for (const Case& c : {Case{29, false, "29/30", false}, Case{30, false, nullptr, true}, Case{30, true, nullptr, false}}) {
        EnterLobby([&c](GlobalData& player) {
            int left = c.stars;
            // Hands out the stars three to a level: 29 gives levels 1 to 9 three each and level 10
            // the last two, after which `left` is below zero and the loop ends.
            for (int level = 1; left > 0 && level <= 15; ++level, left -= 3) player.SetLevelIndex(100 + level, std::min(3, left));
            Levels(player, 2, std::vector<int>(10, c.full ? 3 : 1));
        });
        const UnlockPro& widget = *UI::MainBoard::Ins()->Owner().Find("BottomBar/UnlockPro2")->GetComponent<UnlockPro>();
        EXPECT_EQ(widget.cutOwnStarNum, c.stars);
        EXPECT_EQ(widget.proObj->ActiveSelf(), c.pro != nullptr) << c.stars;
        if (c.pro) { EXPECT_EQ(widget.proObj->Find("Text")->GetComponent<engine::gui::Text>()->Content(), c.pro); }
        EXPECT_EQ(widget.upgradeObj->ActiveSelf(), c.upgrade) << c.stars;
        // The full mark needs the restaurant to be unlocked as well, so full items alone do not
        // show it.
        EXPECT_EQ(widget.fullLevelObj->ActiveSelf(), c.full && !c.pro) << c.stars;
        EXPECT_FALSE(widget.newObj->ActiveSelf());
    }
}

// The player state and a bare "Lobby" scene holding only the lobby's stack, with the client's
// recording ads, so a thousand shop visits stay quick.
class ShopClosingTest : public progress_test::PlayerFixture {
protected:
    // The order matters: component types and the scene's builder are registered before the scene
    // loads, because the load runs the builder that creates the lobby stack. ModAd is added once
    // the client with its scripted host exists, and a last step lets it start.
    ShopClosingTest() {
        fourkitchens::RegisterGameComponents();
        engine::render::ImageAssets::Register();
        engine::SceneManager::Register("Lobby", [](engine::Scene&) {
            engine::SceneObject::Create("LobbyUIMod")->AddComponent<LobbyUIMod>();
        });
        engine_->Step(0.0f);
        engine_->LoadSceneNow("Lobby");
        client_ = std::make_unique<testing_support::StartedClient>(*engine_, testing_support::StartedClient::On::ScriptedHost);
        engine::SceneObject::Create("ModMenu")->AddComponent<ModAd>();
        engine_->Step(0.0f);
    }

    std::unique_ptr<testing_support::StartedClient> client_;
};

TEST_F(ShopClosingTest, AboutThreeClosesInTenAskForAnInterstitial) {
    // At a chance of 3 in 10, a thousand closings give 300 requests on average with a standard
    // deviation of about 14.5. The tolerance of 45 is some three deviations, so a chance failure
    // is rare while a clearly different rate is caught.
    for (int i = 0; i < 1000; ++i) {
        UI::HallOneShopBoard::Show(1);
        // Steps of zero length run a frame's work without moving game time.
        engine_->Step(0.0f);
        UI::HallOneShopBoard::Ins()->OnCloseBtnClick();
        engine_->Step(0.0f);
    }
    const auto requests = client_->Scripted()->CallsOf("showInterAds");
    int asked = 0;
    // Each comparison adds 1 or 0. The total must then equal the number of requests, so closing
    // the shop may ask for no other kind of interstitial.
    for (const auto& request : requests) asked += std::get<std::string>(request.args.at(0)) == "shop_back_hall";
    EXPECT_NEAR(asked, 300, 45);
    EXPECT_EQ(static_cast<int>(requests.size()), asked);
    EXPECT_TRUE(LobbyUIMod::Ins()->Pages.empty()) << "every close went back on the lobby's stack";
}

TEST_F(HallOneShopBoardTest, ARestaurantButtonACellTheUpgradeAndBackByTapsAndTheLevelSurvivesARestart) {
    const auto path = data_ / "prefs.db";
    // Put in place before EnterLobby boots the game, so that the player's data is loaded from and
    // saved to this file.
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(path));
    // Five coins above the price give the child a remainder to find that is neither 0 nor the
    // starting amount.
    EnterLobby([](GlobalData& player) { player.CoinsNum(Price(1, 1, kGriddle) + 5); });
    taps_.Tap(UI::MainBoard::Ins()->ResShop1->Owner());
    ASSERT_TRUE(UI::HallOneShopBoard::Ins());
    EXPECT_EQ(Top()->Name(), "HallShopBoard");
    taps_.Tap(Cells()[kGriddle]->Owner());
    ASSERT_TRUE(Tip());
    taps_.Tap(*Tip()->Owner().Find("ContentBG/UpgradeBtn"));
    EXPECT_EQ(Player().CoinsNum(), 5);
    taps_.Tap(*UI::HallOneShopBoard::Ins()->BackBtnTran);
    EXPECT_EQ(Top()->Name(), "MainBoard");
    EXPECT_TRUE(UI::MainBoard::Ins()->Owner().ActiveInHierarchy());
    // Gives up the store before the child opens the same file.
    engine::io::PrefStore::SetCurrent(nullptr);

    ChildProcess child("HallOneShopBoardRestartChild.FindsTheUpgradedGriddle", path);
    // The one signal is sent after the child's last check. The exit status alone would not be
    // enough, because a skipped test also ends with 0.
    EXPECT_EQ(child.ReadToEnd(), 1u) << "the child did not get through its checks";
    const int status = child.Wait();
    // WEXITSTATUS has a meaning only when the child ended normally, so WIFEXITED is asked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class HallOneShopBoardRestartChild : public progress_test::EngineFixture {};

TEST_F(HallOneShopBoardRestartChild, FindsTheUpgradedGriddle) {
    const auto path = ChildProcess::Store();
    // In an ordinary run there is no store path, and the test skips itself instead of failing on
    // missing data.
    if (!path) GTEST_SKIP() << "runs only as a child of the shop's restart test";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(*path));
    Start();
    // These are ASSERTs because a failure must leave the test before Signal, which tells the
    // parent that everything held.
    ASSERT_EQ(player_->GetCutHallItemLevelArr(1), (std::vector<int>{1, 1, 1, 2, 1, 1, 1, 1, 1}));
    ASSERT_EQ(player_->CoinsNum(), 5);
    ChildProcess::Signal();
}

}  // namespace
