/*
 * Drives the UIStaticDate::AddDiamonWithAnim routines in a headless engine and watches the
 * balance, the icons under the pool and the sounds played. The overload with an amount pays first,
 * then waits, and shows a number of icons that follows the amount; the one without pays nothing
 * and shows four silent icons at once. With a jump, the icons first land on spots near the start,
 * then leave for the end one after another, and the action follows the last departure. Each test
 * starts a routine and then advances runner_ to see its effects.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/platform/AudioAssets.h"
#include "engine/render/ImageAssets.h"
#include "framework/ModController.h"
#include "lobby/UI/AudioManager.h"
#include "progress/UI/UIStaticDate.h"
#include "support/LogCapture.h"
#include "ui/DiamondPool.h"

namespace {

using engine::Vec3;
using UI::UIStaticDate;

// A sixteenth of a second is exact in binary, so adding up frames brings in no rounding error.
constexpr float kFrame = 0.0625f;
// Both ends have z 7 while a jump lands at z 0, so z tells whether an icon has jumped.
const Vec3 kStart{100, 200, 7};
const Vec3 kEnd{-300, 900, 7};

// The lobby's share of a flight: the diamond icon pool and the sound-effect channel.
class DiamondFlight : public progress_test::PlayerFixture {
protected:
    DiamondFlight() {
        engine::platform::AudioAssets::Register();
        engine::render::ImageAssets::Register();
        // The boot's module controller, with no modules: the player's tables ask for it at their start.
        engine::SceneObject::Create("ModController")->AddComponent<UI::ModController>();
        engine::SceneObject* canvas = engine::SceneObject::Create("DiamondPool");
        canvas->AddComponent<engine::gui::LayoutRect>();
        canvas->AddComponent<engine::gui::Canvas>();
        pool_ = canvas->AddComponent<VUI::DiamondPool>();
        auto* audio = engine::SceneObject::Create("AudioManager")->AddComponent<UI::AudioManager>();
        audio->SfxPlayer = engine::SceneObject::Create("SfxPlayer", &audio->Owner())->AddComponent<UI::AudioPlayer>();
    }

    // An icon that came home stays a child of the pool and is merely inactive. Active children are
    // therefore the icons in use, and the number of all children, as in Pooled(), is how many were
    // made.
    std::vector<engine::SceneObject*> Icons() const {
        std::vector<engine::SceneObject*> icons;
        for (engine::SceneObject* child : pool_->Owner().Children())
            if (child->ActiveSelf()) icons.push_back(child);
        return icons;
    }
    int Flying() const { return static_cast<int>(Icons().size()); }
    int Pooled() const { return static_cast<int>(pool_->Owner().Children().size()); }

    // Diamond sounds played since the test began.
    int Sounds() {
        // New shots are added to a running total, so the sounds of one flight are the difference
        // between two calls.
        for (const auto& shot : UI::AudioManager::Ins()->SfxPlayer->Source()->TakeOneShots())
            if (shot.clip->Name() == "get_diamond") ++sounds_;
        return sounds_;
    }

    void Start(engine::Routine routine) { player_->StartRoutine(std::move(routine)); }

    VUI::DiamondPool* pool_ = nullptr;
    engine::HeadlessRunner runner_{*engine_, kFrame};

private:
    int sounds_ = 0;
};

TEST_F(DiamondFlight, RewardPaysAtOnceAndFliesOneSoundingIconPerTwentyDiamonds) {
    struct Case {
        int addValue;
        int icons;
    };
    // One icon for each full 20 diamonds, held between 2 and 100: 59 gives 2, 60 gives 3, and 5000
    // would give 250 but stops at 100. 0 and -40 still show 2 icons, and -40 takes the balance
    // from 500 to 460.
    for (Case c : {Case{0, 2}, Case{59, 2}, Case{60, 3}, Case{2000, 100}, Case{5000, 100}, Case{-40, 2}}) {
        SCOPED_TRACE(c.addValue);
        player_->DiamondNum(500);
        const int soundsBefore = Sounds();
        Start(UIStaticDate::AddDiamonWithAnim(c.addValue, 0, kStart, kEnd, true, nullptr));
        EXPECT_EQ(player_->DiamondNum(), 500 + c.addValue) << "paid before any icon flies";
        runner_.Frames(1);
        EXPECT_EQ(Flying(), c.icons);
        for (engine::SceneObject* icon : Icons()) EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
        // A 0.2 s wait is 3.2 frames and so takes 4, or 0.25 s. Allowing 0.3 s for each icon
        // leaves some slack, and the extra second covers the jump and the last flight: 1.6 s for 2
        // icons, 31 s for 100.
        runner_.Seconds(1 + 0.3 * c.icons);  // each 0.2 s wait ends on a whole frame
        EXPECT_EQ(Flying(), 0);
        EXPECT_EQ(Sounds() - soundsBefore, c.icons);
    }
    // 100 is the largest number in use at one time, in the cases of 2000 and 5000.
    EXPECT_EQ(Pooled(), 100) << "icons are reused, never made again";
}

TEST_F(DiamondFlight, FourIconFlightIsSilentAndPaysNothing) {
    player_->DiamondNum(500);
    int actions = 0;
    // The routine runs up to its first wait as soon as it is started, so the icons are out before
    // a frame has passed.
    Start(UIStaticDate::AddDiamonWithAnim(kStart, kEnd, true, [&actions] { ++actions; }));
    EXPECT_EQ(Flying(), 4) << "no wait before the icons";
    runner_.Seconds(3);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Pooled(), 4);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(player_->DiamondNum(), 500);
}

TEST_F(DiamondFlight, IconsWithoutAJumpFlyStraightFromTheStart) {
    Start(UIStaticDate::AddDiamonWithAnim(kStart, kEnd, false, nullptr));
    ASSERT_EQ(Flying(), 4);
    // One frame is enough to see movement: the first icon heads from x 100 towards x -300, and its
    // z stays 7 because no jump has set it to 0.
    runner_.Frames(1);
    const Vec3 first = Icons()[0]->GetTransform().Position();
    EXPECT_LT(first.x, kStart.x) << "the first icon is on its way at once";
    EXPECT_EQ(first.z, kStart.z);
    EXPECT_EQ(Icons()[1]->GetTransform().Position(), kStart) << "the others wait their turn";
}

TEST_F(DiamondFlight, DelayIsRealTimeEvenWhenTheGameIsFrozen) {
    engine::Time::SetTimeScale(0);
    Start(UIStaticDate::AddDiamonWithAnim(40, 1.0f, kStart, kEnd, true, nullptr));
    // The two steps lie on either side of the 1 s delay. A delay in game time would not end at
    // time scale 0, and no icon would appear.
    runner_.Seconds(0.9);
    EXPECT_EQ(Flying(), 0);
    runner_.Seconds(0.2);
    EXPECT_EQ(Flying(), 2);
}

TEST_F(DiamondFlight, ZeroOrNegativeDelayStartsTheIconsNextFrame) {
    for (float delay : {0.0f, -1.0f}) {
        Start(UIStaticDate::AddDiamonWithAnim(40, delay, kStart, kEnd, true, nullptr));
        EXPECT_EQ(Flying(), 0) << delay;
        runner_.Frames(1);
        EXPECT_EQ(Flying(), 2) << delay;
        // Lets both icons go home, so that the next delay starts with none in use.
        runner_.Seconds(2);
    }
}

// Every icon lands on its own random spot near the start: x moves by sign × a, y by b, z goes to 0,
// with a and b drawn from inclusive ranges; 100 icons reach both ends of every range.
TEST_F(DiamondFlight, JumpsLandOnRandomSpotsWithinTheirRanges) {
    struct Case {
        const char* what;
        std::function<void()> start;
        int sign, aMin, aMax, bMin, bMax;
    };
    const std::vector<Case> cases{
        {"reward", [this] { Start(UIStaticDate::AddDiamonWithAnim(2000, 0, kStart, kEnd, true, nullptr)); }, -1, 5, 13,
         -10, 9},
        {"four icons",
         [this] {
             for (int i = 0; i < 25; ++i) Start(UIStaticDate::AddDiamonWithAnim(kStart, kEnd, true, nullptr));
         },
         1, 15, 19, -5, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        std::vector<engine::SceneObject*> icons;
        for (int frame = 0; frame < 20 && icons.empty(); ++frame) {
            runner_.Frames(1);
            icons = Icons();
            for (engine::SceneObject* icon : icons)
                if (icon->GetTransform().Position().z != 0) icons.clear();
        }
        ASSERT_EQ(icons.size(), 100u) << "all icons landed in the same frame";
        std::optional<int> aLow, aHigh, bLow, bHigh;
        for (engine::SceneObject* icon : icons) {
            const Vec3 at = icon->GetTransform().Position();
            // The sign makes the amount positive for either direction. A reward icon at x 92 is -8
            // from the start, and -1 times -8 gives a = 8, within 5 to 13.
            const int a = static_cast<int>(std::lround(c.sign * (at.x - kStart.x)));
            const int b = static_cast<int>(std::lround(at.y - kStart.y));
            EXPECT_NEAR(at.x - kStart.x, c.sign * a, 1e-3) << "whole units";
            EXPECT_NEAR(at.y - kStart.y, b, 1e-3) << "whole units";
            EXPECT_GE(a, c.aMin);
            EXPECT_LE(a, c.aMax);
            EXPECT_GE(b, c.bMin);
            EXPECT_LE(b, c.bMax);
            aLow = std::min(aLow.value_or(a), a);
            aHigh = std::max(aHigh.value_or(a), a);
            bLow = std::min(bLow.value_or(b), b);
            bHigh = std::max(bHigh.value_or(b), b);
        }
        EXPECT_EQ(*aLow, c.aMin);
        EXPECT_EQ(*aHigh, c.aMax);
        EXPECT_EQ(*bLow, c.bMin);
        EXPECT_EQ(*bHigh, c.bMax);
        // Gives the icons time to leave one after another, because Icons() would count those still
        // out together with the next case's 100.
        runner_.Seconds(25);
    }
}

// Two icons: the jump takes 0.4 s, then each icon starts its 0.4 s flight 0.2 s after the one before;
// the action comes 0.2 s after the last start, with that icon still on its way.
TEST_F(DiamondFlight, ActionRunsAfterTheLastIconsWaitWhileItStillFlies) {
    // A list and not a single time, so that a second call of the action would show as well.
    std::vector<double> actionTimes;
    int flyingAtAction = 0;
    int soundsAtAction = 0;
    Start(UIStaticDate::AddDiamonWithAnim(0, 0, kStart, kEnd, true, [&] {
        actionTimes.push_back(engine::Time::TimeSinceStart());
        flyingAtAction = Flying();
        soundsAtAction = Sounds();
    }));
    runner_.Seconds(3);
    ASSERT_EQ(actionTimes.size(), 1u);
    EXPECT_GE(actionTimes[0], 0.4 + 0.2 + 0.2);
    // A wait can run on to the next frame, so four frames, 0.25 s, are allowed on top of the 0.8
    // s.
    EXPECT_LE(actionTimes[0], 0.4 + 0.2 + 0.2 + 4 * kFrame);
    EXPECT_GE(flyingAtAction, 1);
    EXPECT_LT(soundsAtAction, 2);
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(DiamondFlight, IconsSentOffStillComeHomeWhenTheRoutineStops) {
    // The routine gets an object of its own, because switching that object off is what stops it;
    // the player and the pool stay active.
    auto* caller = engine::SceneObject::Create("Caller")->AddComponent<engine::gui::LayoutRect>();
    caller->StartRoutine(UIStaticDate::AddDiamonWithAnim(kStart, kEnd, true, nullptr));
    // Past the 0.4 s jump, but before all four icons have left: they go 0.2 s apart, so the fourth
    // would leave after 1 s at the earliest.
    runner_.Seconds(0.7);
    const int flying = Flying();
    caller->Owner().SetActive(false);
    runner_.Seconds(3);
    EXPECT_LT(Flying(), flying) << "the icons already on their way arrived";
    EXPECT_GT(Flying(), 0) << "the icons not yet sent off stay where they landed";
}

TEST_F(DiamondFlight, WithoutAPoolTheRewardStillPaysAndRunsItsAction) {
    pool_->Owner().Destroy();
    // The frame after Destroy lets the pool go before the routine looks for it.
    runner_.Frames(1);
    testing_support::LogCapture log;
    player_->DiamondNum(500);
    int actions = 0;
    Start(UIStaticDate::AddDiamonWithAnim(100, 0, kStart, kEnd, true, [&actions] { ++actions; }));
    runner_.Frames(1);
    EXPECT_EQ(player_->DiamondNum(), 600);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(log.Contains("No diamond icon pool"));
}

}  // namespace
