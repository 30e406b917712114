/*
 * Checks how the day's four tasks are drawn, kept, counted, claimed and swapped. The "FlushTask"
 * stamp decides at load whether the stored "TodayTask" set is taken up again or a new one is
 * drawn, so tests that need a particular task write both before Make. Progress comes in through
 * AddProgress, or indirectly through coin income and video requests. A completion also reports an
 * event when a lobby exists, which is why some tests build one and others leave it out.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/GameClient/Client.h"
#include "data/json/JArray.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Random.h"
#include "framework/UI/Utils.h"
#include "progress/ModDailyTask.h"
#include "progress/ModulesFixture.h"
#include "support/LogCapture.h"
#include "support/StartedClient.h"

namespace {

using progress_test::ModulesFixture;
using ZOdirid::Security::EncryptedPrefs;

// The day's set as "type:difficulty" texts, in order.
std::vector<std::string> Set(const ModDailyTask& tasks) {
    // Puts type and difficulty in one text so that two sets can be compared whole, order included.
    std::vector<std::string> set;
    for (const TodayTaskInfo& task : tasks.TodayTask)
        set.push_back(ModDailyTask::TypeName(task.Type) + ":" + std::to_string(task.Level));
    return set;
}

// Gives null when the type has no task today; the swap test relies on this to show that the old
// task is gone.
std::shared_ptr<DailyTaskInfo> Task(const ModDailyTask& tasks, DailyTaskType type) {
    for (const auto& info : tasks.DailyTaskInfos())
        if (info->Type() == type) return info;
    return nullptr;
}

class ModDailyTaskTest : public ModulesFixture {
protected:
    // Built after the base fixture, so the engine it is given already exists, and destroyed before
    // the base is.
    testing_support::StartedClient client_{*engine_};
};

TEST_F(ModDailyTaskTest, AFirstStartDrawsFourConsecutiveTypesAndWritesTheStampAtOnce) {
    ModDailyTask& tasks = Make<ModDailyTask>();
    EXPECT_EQ(EncryptedPrefs::GetLong("FlushTask", 0), UI::TimeUtil::Timestamp());
    ASSERT_EQ(tasks.TodayTask.size(), 4u);
    // Types run from 1 to 7 and wrap round: after 6 comes 6 % 7 + 1 = 7, and after 7 comes 7 % 7 +
    // 1 = 1. A draw starting at 6 is therefore 6, 7, 1, 2.
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(tasks.TodayTask[i].Type), static_cast<int>(tasks.TodayTask[i - 1].Type) % 7 + 1);
    for (const auto& info : tasks.DailyTaskInfos()) {
        EXPECT_EQ(info->Progress, 0);
        // A difficulty drawn today is 0, 1 or 2. Claimed tasks are told apart by a Level of 100 or
        // more, so the ranges must not meet.
        EXPECT_LT(info->Level, 3);
    }
    EXPECT_FALSE(EncryptedPrefs::hasKey("TodayTask"));  // the set reaches the store at the save
}

TEST_F(ModDailyTaskTest, ASameDayRestartKeepsTheSetAndCountersAndANewDayRedraws) {
    ModDailyTask& first = Make<ModDailyTask>();
    const std::vector<std::string> drawn = Set(first);
    const DailyTaskType type = first.TodayTask[0].Type;
    first.AddProgress(type, 1);
    // Make destroys the old module and loads from the store, so without this save the next start
    // would find neither the set nor the counter.
    first.Save();

    clock_->Advance(3600);
    ModDailyTask& again = Make<ModDailyTask>();
    EXPECT_EQ(Set(again), drawn);
    EXPECT_EQ(Task(again, type)->Progress, 1);
    // Leaves the counter of 1 in the store, so the zeros checked next day come from the new day
    // and not from a missing save.
    again.Save();

    // A fixed seed makes the next draw repeatable. The new set is not compared with the old one,
    // since a draw may give the same types again.
    engine::Random::Shared().Seed(99);
    NextDays(1);
    ModDailyTask& tomorrow = Make<ModDailyTask>();
    EXPECT_EQ(EncryptedPrefs::GetLong("FlushTask", 0), UI::TimeUtil::Timestamp());
    for (const auto& info : tomorrow.DailyTaskInfos()) EXPECT_EQ(info->Progress, 0);
}

TEST_F(ModDailyTaskTest, CompletingATaskInTheLobbyRaisesTheDotAndTheEventOnce) {
    RedPointController& lobby = Lobby();
    ModDailyTask& tasks = Make<ModDailyTask>();
    const DailyTaskType type = tasks.TodayTask[0].Type;
    const auto info = Task(tasks, type);
    const std::size_t eventsBefore = testing_support::ReportedEvents().size();

    // Stops one short of the target. The next call reaches it and the one after goes beyond, so a
    // single new event shows that only the crossing is reported.
    tasks.AddProgress(type, info->Targt() - 1);
    EXPECT_FALSE(tasks.ShowRedPoint());
    tasks.AddProgress(type, 1);
    tasks.AddProgress(type, 1);
    EXPECT_TRUE(tasks.ShowRedPoint());
    EXPECT_TRUE(AchievementDot(lobby));
    ASSERT_EQ(testing_support::ReportedEvents().size(), eventsBefore + 1);
    EXPECT_EQ(testing_support::ReportedEvents().back().id, "任务完成");
    EXPECT_EQ(testing_support::ReportedEvents().back().Param("任务类型"), ModDailyTask::TypeName(type));

    // Read before the claim, because Finish() adds 100 to Level: difficulty 2 becomes 102 and must
    // still lead to the same target.
    const int target = info->Targt();
    info->Finish();
    EXPECT_TRUE(info->HasGet());
    EXPECT_EQ(info->Level, tasks.TodayTask[0].Level + 100);
    EXPECT_EQ(info->Targt(), target);
    EXPECT_FALSE(tasks.ShowRedPoint());
    // Switched off by hand so that the check below sees only whether progress on a claimed task
    // would raise the dot again.
    lobby.SetAchievementPoint(false);
    tasks.AddProgress(type, 5);
    EXPECT_FALSE(AchievementDot(lobby));
    EXPECT_EQ(testing_support::ReportedEvents().size(), eventsBefore + 1);
}

// Being in a level is expressed by not calling Lobby(): the task completes as usual, but no event
// is reported.
TEST_F(ModDailyTaskTest, ATaskCompletedDuringALevelIsClaimableWithoutEvent) {
    ModDailyTask& tasks = Make<ModDailyTask>();
    const DailyTaskType type = tasks.TodayTask[0].Type;
    const std::size_t eventsBefore = testing_support::ReportedEvents().size();
    tasks.AddProgress(type, Task(tasks, type)->Targt());
    EXPECT_TRUE(tasks.ShowRedPoint());
    EXPECT_EQ(testing_support::ReportedEvents().size(), eventsBefore);
}

TEST_F(ModDailyTaskTest, TheSavedFormNamesEachTaskByItsType) {
    ModDailyTask& tasks = Make<ModDailyTask>();
    tasks.TodayTask = {{DailyTaskType::PassImmediately, 2}};
    tasks.Save();
    EXPECT_EQ(UI::Utils::GetJson("TodayTask")->ToString(), R"({"PassImmediately":{"Type":1,"Level":2}})");
    const std::string infos = UI::Utils::GetJson("TodayTaskInfo")->ToString();
    // The searched text stops before the level's value, so it fits whichever task and difficulty
    // are written.
    EXPECT_NE(infos.find(R"(":{"Progress":0,"Level":)"), std::string::npos) << infos;
}

TEST_F(ModDailyTaskTest, SwappingDrawsATypeOutsideTheSetSavesAndReopensTheDialog) {
    ModDailyTask& tasks = Make<ModDailyTask>();
    const DailyTaskType old = tasks.TodayTask[1].Type;
    tasks.RefreshTask(old);
    std::set<DailyTaskType> types;
    for (const TodayTaskInfo& task : tasks.TodayTask) types.insert(task.Type);
    // A std::set drops duplicates, so four entries mean four different types; the new one was not
    // already in use.
    EXPECT_EQ(types.size(), 4u);
    EXPECT_FALSE(types.contains(old));
    EXPECT_FALSE(Task(tasks, old));
    EXPECT_EQ(Task(tasks, tasks.TodayTask[1].Type)->Progress, 0);
    EXPECT_EQ(Shown("AchievementDialog"), 1);
    // Save() was not called here, so the new type can be in the store only because the swap wrote
    // it.
    EXPECT_NE(UI::Utils::GetJson("TodayTask")->ToString().find(ModDailyTask::TypeName(tasks.TodayTask[1].Type)),
              std::string::npos);

}

TEST_F(ModDailyTaskTest, CoinIncomeCountsTowardsFullPocket) {
    // Today's stamp makes the load take the stored set instead of drawing one. The member name "x"
    // does not matter; Type 4 selects FullPocket.
    EncryptedPrefs::SetLong("FlushTask", UI::TimeUtil::Timestamp());
    UI::Utils::SaveJson("TodayTask", ZOdirid::Data::Json::JToken::Parse(R"({"x":{"Type":4,"Level":1}})"));
    ModDailyTask& tasks = Make<ModDailyTask>();
    ASSERT_EQ(Set(tasks), std::vector<std::string>{"FullPocket:1"});
    const auto pocket = Task(tasks, DailyTaskType::FullPocket);
    // Sets a known balance, and the counter is read only afterwards because this change may itself
    // count as income. Going from 250 to 180 is spending and adds nothing; going from 180 to 250
    // adds 70.
    player_->CoinsNum(250);
    const int before = pocket->Progress;
    player_->CoinsNum(180);
    EXPECT_EQ(pocket->Progress, before);
    player_->CoinsNum(250);
    EXPECT_EQ(pocket->Progress, before + 70);
}

TEST_F(ModDailyTaskTest, EveryVideoRequestCountsTowardsGainALotWhetherOrNotTheHostAnswers) {
    EncryptedPrefs::SetLong("FlushTask", UI::TimeUtil::Timestamp());
    UI::Utils::SaveJson("TodayTask", ZOdirid::Data::Json::JToken::Parse(R"({"x":{"Type":7,"Level":1}})"));
    ModDailyTask& tasks = Make<ModDailyTask>();
    const auto videos = Task(tasks, DailyTaskType::GainALot);
    ASSERT_TRUE(videos);
    const int before = videos->Progress;
    // Both requests pass empty callbacks and the counter is read with no engine step in between,
    // so it rises at the request itself, by one each time.
    GameClient::Client::Ins()->Ads.ShowVideo("dailyBonus", {}, {});
    GameClient::Client::Ins()->Ads.ShowVideo("freeDiamond", {}, {});
    EXPECT_EQ(videos->Progress, before + 2);
}

// Tables with only four task types: the day's set holds all of them.
TEST_F(ModDailyTaskTest, SwappingWithNoTypeLeftKeepsTheTaskAndWarns) {
    DataController& tables = *DataController::Ins();
    const auto config = ZOdirid::Data::Json::JToken::Parse(tables.AchievementConfig->Text());
    // Both tables are shortened from the end, leaving the same first four rows in each.
    for (const char* table : {"DailyTask", "DailyTaskContent"}) {
        const auto rows = (*(*config)[table])["Values"]->AsArray();
        while (rows->Count() > 4) rows->RemoveAt(rows->Count() - 1);
    }
    tables.AchievementConfig = std::make_shared<const engine::res::TextAsset>(config->ToString());
    tables.ReadTable();

    ModDailyTask& tasks = Make<ModDailyTask>();
    // The differing difficulties let the comparison below notice a redrawn or reordered task as
    // well as a changed type.
    tasks.TodayTask = {{DailyTaskType::PassImmediately, 0}, {DailyTaskType::SpendLittleMoney, 1},
                       {DailyTaskType::PraiseConstantly, 2}, {DailyTaskType::FullPocket, 0}};
    const std::vector<std::string> before = Set(tasks);
    testing_support::LogCapture log;
    tasks.RefreshTask(DailyTaskType::SpendLittleMoney);
    EXPECT_EQ(Set(tasks), before);
    EXPECT_TRUE(log.Contains("No other daily task is left to swap"));
    EXPECT_EQ(Shown("AchievementDialog"), 0);
}

}  // namespace
