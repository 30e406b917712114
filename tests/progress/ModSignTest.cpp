/*
 * Plays the seven-day sign-in over simulated days and checks which slot is offered and what
 * becomes of the others. A Day moves the clock, starts the module anew, compares the loaded week
 * and then claims or just saves, so every step builds on what the previous one left in the store.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/security/EncryptedPrefs.h"
#include "framework/UI/Utils.h"
#include "progress/ModSign.h"
#include "progress/ModulesFixture.h"

namespace {

using progress_test::ModulesFixture;
using S = SignState;
using ZOdirid::Security::EncryptedPrefs;

// One digit per slot: 1 is on offer, 2 claimed, 3 missed, and 0 not yet offered or jumped over by
// a skipped day.
std::string Week(const ModSign& sign) {
    std::string text;
    for (SignState state : sign._signInfos) text += static_cast<char>('0' + static_cast<int>(state));
    return text;
}

// The expectations describe the state right after loading, before the claim of that day.
struct Day {
    int advanceDays;
    bool claim;
    int todayNum;
    std::string weekAfterLoad;  // slot states 0 … 6
};

class ModSignTest : public ModulesFixture {
public:
    // Claims today's slot as the dialog does, then saves as the controller does.
    void Claim(ModSign& sign) {
        sign.LastSignTime(UI::TimeUtil::Timestamp());
        sign.Save();
    }
    void PlayDay(const Day& day) {
        // The clock must move before Make, since the load is what compares the stored times with
        // today.
        NextDays(day.advanceDays);
        ModSign& sign = Make<ModSign>();
        EXPECT_EQ(sign.TodayNum, day.todayNum) << day.weekAfterLoad;
        EXPECT_EQ(Week(sign), day.weekAfterLoad);
        EXPECT_EQ(EncryptedPrefs::GetLong("RefreshTime", 0), Today());
        if (day.claim) Claim(sign);
        else sign.Save();
    }
};

// Each step starts the game, optionally claims, and quits (saving).
void RunDays(ModSignTest& test, const std::vector<Day>& days);

TEST_F(ModSignTest, AScriptedWeekOffersTheSlotAsManyPlacesOnAsDaysHavePassed) {
    // The slot advances by the days passed: from slot 2, two days lead to 4 and slot 3 stays 0.
    // From slot 6, one day would lead to 7, so the week starts over.
    RunDays(*this, {
                       {0, true, 0, "1000000"},  // first start: a new week
                       {1, true, 1, "2100000"},  // next day: the slot after
                       {1, true, 2, "2210000"},
                       {2, true, 4, "2220100"},  // a skipped day leaves slot 3 behind
                       {1, true, 5, "2220210"},
                       {1, true, 6, "2220221"},
                       {1, false, 0, "1000000"},  // past slot 6: a new week
                   });
}

TEST_F(ModSignTest, AnOfferNotClaimedIsMissedAtTheNextDaysFirstStart) {
    RunDays(*this, {
                       {0, true, 0, "1000000"},
                       {1, false, 1, "2100000"},
                       {1, false, 2, "2310000"},
                       {0, false, 2, "2310000"},  // a later start the same day changes nothing
                   });
}

// Stands outside the fixture and calls PlayDay on it, which is why the fixture's methods are
// public.
void RunDays(ModSignTest& test, const std::vector<Day>& days) {
    for (const Day& day : days) test.PlayDay(day);
}

TEST_F(ModSignTest, AClaimIsStoredAtOnceAndASecondClaimTheSameDayAltersNothing) {
    ModSign& sign = Make<ModSign>();
    const std::int64_t first = UI::TimeUtil::Timestamp();
    sign.LastSignTime(first);
    // Read without a Save(): setting the time writes it to the store by itself.
    EXPECT_EQ(EncryptedPrefs::GetLong("LastSignTime", 0), first);
    EXPECT_EQ(sign._signInfos[0], S::hasget);
    clock_->Advance(60);
    // The later time is discarded, so the stored stamp stays that of the first claim.
    sign.LastSignTime(first + 60);
    EXPECT_EQ(EncryptedPrefs::GetLong("LastSignTime", 0), first);
    EXPECT_FALSE(sign.CanSign());
}

TEST_F(ModSignTest, TheSavedFormIsTheWeekAndTheSlot) {
    ModSign& sign = Make<ModSign>();
    Claim(sign);
    EXPECT_EQ(UI::Utils::GetJson("SevenDaysSign")->ToString(), R"({"0":2,"1":0,"2":0,"3":0,"4":0,"5":0,"6":0})");
    EXPECT_EQ(EncryptedPrefs::GetInt("TodaySignNum", -1), 0);
}

TEST_F(ModSignTest, AnUnclaimedFirstSlotOffersNothingUntilTheWeekRunsOut) {
    ModSign& full = Make<ModSign>();
    // Builds the last day of a week directly instead of playing seven days: six slots claimed and
    // slot 6 on offer.
    full._signInfos.fill(S::hasget);
    full._signInfos[6] = S::hasselect;
    full.TodayNum = 6;
    Claim(full);
    // The last claim lies 1, 2, 6 and 7 days back at these four starts. The missed slot 0 keeps
    // its place until the seventh day brings a new week.
    RunDays(*this, {
                       {1, false, 0, "1000000"},  // a new week, slot 0 never claimed
                       {1, false, 0, "3000000"},
                       {4, false, 0, "3000000"},  // _lastDay 6 + slot 0: still inside the week
                       {1, false, 0, "1000000"},  // _lastDay 7: a new week
                   });
}

TEST_F(ModSignTest, TheDialogOpensOneSecondAfterLoadingOnlyWhileASlotWaitsAndTheTutorialIsDone) {
    player_->IsFinishGuidance(true);
    ModSign& sign = Make<ModSign>();
    // 0.5 is still short of the second; with the next 0.6 the total is 1.1 and the dialog is due.
    engine_->Step(0.5f);
    EXPECT_EQ(Shown("DailyBonusDialog"), 0);
    engine_->Step(0.6f);
    EXPECT_EQ(Shown("DailyBonusDialog"), 1);
    sign.Save();

    // Make destroys the module behind `sign`, so it must not be used from here on. Shown counts
    // the screens still in the stack, so a second opening gives 2.
    Make<ModSign>().Save();  // a second start today, slot still waiting
    engine_->Step(1.1f);
    EXPECT_EQ(Shown("DailyBonusDialog"), 2);

    Claim(*ModSign::Ins());
    Make<ModSign>();  // a start after today's claim
    engine_->Step(1.1f);
    EXPECT_EQ(Shown("DailyBonusDialog"), 2);

    player_->IsFinishGuidance(false);
    // A new day puts a slot on offer again, leaving the unfinished tutorial as the reason the
    // dialog stays closed.
    NextDays(1);
    Make<ModSign>();
    engine_->Step(1.1f);
    EXPECT_EQ(Shown("DailyBonusDialog"), 2);
}

TEST_F(ModSignTest, FullSignNeedsEverySlotClaimed) {
    ModSign& sign = Make<ModSign>();
    sign._signInfos.fill(S::hasget);
    EXPECT_TRUE(sign.IsFullSign());
    sign._signInfos[6] = S::haspass;
    EXPECT_FALSE(sign.IsFullSign());
}

}  // namespace
