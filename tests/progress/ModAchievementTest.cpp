/*
 * Drives achievements through AddProgress and Finish and checks what comes out: claimable tiers,
 * rewards, the saved JSON and the order of the list. Make loads the module from the store and the
 * tables, so a test that needs saved progress or altered targets must put them in place before
 * calling it. The infos handed out by Find are the module's own shared objects, so a handle taken
 * once keeps showing later progress and claims.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/json/JArray.h"
#include "framework/UI/Utils.h"
#include "progress/ModAchievement.h"
#include "progress/ModulesFixture.h"
#include "support/LogCapture.h"

namespace {

using progress_test::ModulesFixture;

// Searches by type because AchievementInfos() changes its order with progress, so an index would
// not stay with one achievement. The result is null for a type that is not listed, and the tests
// below dereference it unchecked.
std::shared_ptr<AchievementInfo> Find(const ModAchievement& mod, AchievementType type) {
    for (const auto& info : mod.AchievementInfos())
        if (info->Type() == type) return info;
    return nullptr;
}

class ModAchievementTest : public ModulesFixture {};

TEST_F(ModAchievementTest, AFirstRunStartsEveryAchievementAtTierZero) {
    ModAchievement& mod = Make<ModAchievement>();
    // The size is asserted first because an empty list would let the loop pass without checking
    // anything.
    ASSERT_EQ(mod.AchievementInfos().size(), 15u);
    for (const auto& info : mod.AchievementInfos()) {
        EXPECT_EQ(info->Level, 0);
        EXPECT_EQ(info->Progress, 0);
    }
    EXPECT_FALSE(mod.ShowRedPoint());
}

// GetThreeCombos has targets 10, 50, 200 and rewards 5, 10, 20 in the shipped tables.
TEST_F(ModAchievementTest, TiersAreClaimedOneByOneWithTheirRewards) {
    RedPointController& lobby = Lobby();
    ModAchievement& mod = Make<ModAchievement>();
    const auto combos = Find(mod, AchievementType::GetThreeCombos);
    // 60 passes the first two targets at once (10 and 50) but not the third (200), so two claims
    // are open in a row.
    mod.AddProgress(AchievementType::GetThreeCombos, 60);
    EXPECT_TRUE(AchievementDot(lobby));
    EXPECT_TRUE(mod.ShowRedPoint());

    struct Step {
        int reward;  // paid by the claim
        bool claimableAfter;
        int targetAfter;
    };
    // After the first claim 60 >= 50 leaves the next tier claimable; after the second 60 < 200
    // does not. Reward() is read before Finish() because it belongs to the tier about to be
    // claimed.
    for (const Step& step : {Step{5, true, 50}, Step{10, false, 200}}) {
        EXPECT_EQ(combos->Reward(), step.reward);
        combos->Finish();
        EXPECT_EQ(mod.ShowRedPoint(), step.claimableAfter);
        EXPECT_EQ(combos->Targt(), step.targetAfter);
    }
    // 60 + 140 = 200 meets the last target exactly, so reaching a target is enough.
    mod.AddProgress(AchievementType::GetThreeCombos, 140);
    EXPECT_TRUE(mod.ShowRedPoint());
    EXPECT_EQ(combos->Reward(), 20);
    combos->Finish();
    EXPECT_EQ(combos->Level, 3);
    EXPECT_TRUE(combos->IsMaxLevel());
    EXPECT_EQ(combos->Targt(), 200);
    EXPECT_FALSE(mod.ShowRedPoint());

    testing_support::LogCapture log;
    // At the top level the counter stays at 200 instead of going to 201, and the attempt is
    // logged.
    mod.AddProgress(AchievementType::GetThreeCombos, 1);
    EXPECT_EQ(combos->Progress, 200);
    EXPECT_TRUE(log.Contains("add"));
}

TEST_F(ModAchievementTest, TheSavedJsonIsOneMemberPerAchievementInConfigurationOrder) {
    ModAchievement& mod = Make<ModAchievement>();
    mod.AddProgress(AchievementType::GetThreeCombos, 12);
    // A claim raises Level and leaves Progress alone, so 12 is saved rather than 12 - 10 = 2.
    Find(mod, AchievementType::GetThreeCombos)->Finish();
    mod.Save();
    std::string expected = R"({"GetThreeCombos":{"Progress":12,"Level":1})";
    for (const char* name : {"GainfourCombos", "GetFiveCombos", "ServingGuests", "PlayDays", "Likes", "GiveDishes",
                             "UseSuperKitchenware", "UseDoubleIncome", "UseInstantCooking", "UseMoreGuests",
                             "UseMoreTime", "UseExtraOpportunities", "UseMagicCandy", "UseMagicCake"})
        expected += std::string(",\"") + name + R"(":{"Progress":0,"Level":0})";
    EXPECT_EQ(UI::Utils::GetJson("AchievementInfo")->ToString(), expected + "}");
}

TEST_F(ModAchievementTest, ALoadReadsTheSavedTiersAndDropsUnknownMembers) {
    UI::Utils::SaveJson("AchievementInfo",
                        ZOdirid::Data::Json::JToken::Parse(
                            R"({"Likes":{"Progress":10,"Level":0},"PlayDays":{"Progress":3,"Level":7},"Nope":{"Level":1},"GiveDishes":5})"));
    ModAchievement& mod = Make<ModAchievement>();
    EXPECT_TRUE(Find(mod, AchievementType::Likes)->IsComplete());
    EXPECT_TRUE(mod.ShowRedPoint());
    EXPECT_TRUE(Find(mod, AchievementType::PlayDays)->IsMaxLevel());  // a level above 3 is not clamped
    EXPECT_EQ(Find(mod, AchievementType::GiveDishes)->Progress, 0);
    mod.Save();
    EXPECT_EQ(UI::Utils::GetJson("AchievementInfo")->ToString().find("Nope"), std::string::npos);
}

TEST_F(ModAchievementTest, TheListPutsFinishedLastAndHigherRatesFirst) {
    ModAchievement& mod = Make<ModAchievement>();
    mod.AddProgress(AchievementType::UseMagicCake, 1);    // rate 1.0
    mod.AddProgress(AchievementType::UseMagicCandy, 2);   // rate 2.0
    // 200 covers all three targets, so the three claims below need no further progress. At the top
    // level 200 / 200 would tie with the cake's 1.0, so only the rule for finished achievements
    // sends it to the end.
    mod.AddProgress(AchievementType::GetThreeCombos, 200);
    for (int tier = 0; tier < 3; ++tier) Find(mod, AchievementType::GetThreeCombos)->Finish();
    const auto list = mod.AchievementInfos();
    EXPECT_EQ(list[0]->Type(), AchievementType::UseMagicCandy);
    EXPECT_EQ(list[1]->Type(), AchievementType::UseMagicCake);
    EXPECT_EQ(list[2]->Type(), AchievementType::GainfourCombos);  // ties keep the configuration's order
    EXPECT_EQ(list.back()->Type(), AchievementType::GetThreeCombos);
}

TEST_F(ModAchievementTest, ATargetOfZeroCountsAsRateZeroAndIsLogged) {
    DataController& tables = *DataController::Ins();
    const auto config = ZOdirid::Data::Json::JToken::Parse(tables.AchievementConfig->Text());
    (*(*config)["Achievement"])["Values"]->AsArray()->TokenAt(0)->Set(1, ZOdirid::Data::Json::JToken::Create(0));
    // The asset is const, so the edited text goes into a new one, and ReadTable must run again
    // before Make for the module to see the zero.
    tables.AchievementConfig = std::make_shared<const engine::res::TextAsset>(config->ToString());
    tables.ReadTable();
    testing_support::LogCapture log;
    ModAchievement& mod = Make<ModAchievement>();
    EXPECT_TRUE(log.Contains("The achievement GetThreeCombos has a target of 0 at tier 0"));
    EXPECT_EQ(Find(mod, AchievementType::GetThreeCombos)->ProgressRate(), 0.0f);
    EXPECT_EQ(mod.AchievementInfos().size(), 15u);
}

}  // namespace
