/*
 * Runs guided sequences and single lessons on one overlay of hole, circle, finger and tip. A
 * sequence is a coroutine that awaits its steps in turn; a step places the overlay, hangs an
 * action on the circle's button and waits until the tap lowers stepWaiting_. Lessons reuse the
 * overlay but end with a long press or a tap on the whole view, and GlobalData::IsRunSpeGuidance
 * keeps them to one at a time. Steps act by calling kitchen and lobby objects directly or by
 * invoking the tutorial's own delegates, which other screens fill.
 */
#include "lobby/Tutorial.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "data/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutRect.h"
#include "engine/tween/LoopMode.h"
#include "engine/tween/Tweens.h"
#include "framework/DecimalText.h"
#include "framework/KTool/Timer.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/DrinkStateControl.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/MuffinStateControl.h"
#include "lobby/ItemUnlockTipDialog.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/MainBoard.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "ui/SceneObjectExtension.h"

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr engine::Vec2 kHoleSize{250, 250};
constexpr engine::Vec3 kOffScreen{0, -1000, 0};

// Only builds the exception, with the kind's number and a localized text; the caller throws it.
std::out_of_range KindOutOfRange(GuidanceType kind, std::string_view textKey) {
    return std::out_of_range("guidanceType (" + DecimalText(static_cast<int>(kind)) + "): " + LocalizedUtil::T(textKey));
}

// Gives null outside a level or when the level has no generator; the lessons then leave the
// orders' patience alone.
OrdersGenerator* Orders() {
    HallSceneManager* level = HallSceneManager::Ins().Get();
    return level ? level->OrdersGenerator_.Get() : nullptr;
}

HallOneBoard* FirstRestaurantBoard() { return HallOneBoard::Ins().Get(); }

// Invokes the click handlers directly, so the covered button reacts although the tap landed on the
// circle.
void Press(const engine::Handle<engine::gui::Button>& button) {
    if (engine::gui::Button* live = button.Get()) live->Clicked().Invoke();
}

}  // namespace

void Tutorial::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("guidanceTip", &Tutorial::guidanceTip);
    v.Field("DarkHole", &Tutorial::DarkHole);
    v.Field("GuidanceTip", &Tutorial::GuidanceTip);
    v.Field("finger", &Tutorial::finger);
    v.Field("circleImg", &Tutorial::circleImg);
    v.Field("TutorialCamera", &Tutorial::TutorialCamera);
    v.Field("stepPos", &Tutorial::stepPos);
    v.Field("empty4", &Tutorial::empty4);
}

// Fills the fields with localization keys, not texts. The step keys lag one behind the field
// numbers: stepTip1 is TUTORIAL, stepTip2 is TUTORIAL_1 and stepTip9 is TUTORIAL_8. The lessons go
// on from discardBlackFood with TUTORIAL_9 to comboMode with TUTORIAL_16, so the order of both
// arrays decides which text appears.
void Tutorial::OnCreate() {
    stepTip1 = "TUTORIAL";
    std::string* const later[] = {&stepTip2, &stepTip3, &stepTip4, &stepTip5, &stepTip6, &stepTip7, &stepTip8, &stepTip9};
    for (int i = 0; i < 8; ++i) *later[i] = "TUTORIAL_" + DecimalText(i + 1);
    std::string* const lessons[] = {&discardBlackFood, &discardNormalFood, &cannotFireFood, &cantLetAnyOneLeave,
                                    &cantDiscardAnyFood, &keepGoodMood, &timeMode, &comboMode};
    for (int i = 0; i < 8; ++i) *lessons[i] = "TUTORIAL_" + DecimalText(i + 9);
}

// The finger's tween loops without end, so it has to be killed when the tutorial goes.
void Tutorial::OnDestroyed() { HideTutorialItem(); }

// ---- The overlay

void Tutorial::ShowTutorialItem() {
    for (const auto* object : {&TutorialCamera, &circleImg, &finger, &GuidanceTip}) SceneObjectExtension::SetShown(*object, true);
    SetBlocking(true);
}

// The blocker and the view's own graphic catch every tap outside the circle; once off, the scene below
// is played again (the level's tutorial object stays active after the kitchen sequence).
void Tutorial::SetBlocking(bool blocking) {
    if (Empty4Raycast* blocker = empty4.Get()) blocker->SetEnabled(blocking);
    if (engine::gui::Graphic* view = GetComponent<engine::gui::Graphic>()) view->SetHitTarget(blocking);
}

// Leaves the blocking as it is: a caller that gives the scene back to the player, such as Step5,
// must also call SetBlocking(false) or deactivate the object.
void Tutorial::HideTutorialItem() {
    Record("HideTutorialItem");
    SceneObjectExtension::SetShown(TutorialCamera, false);
    SceneObjectExtension::SetShown(circleImg, false);
    // The hole's object stays active; it is shrunk to 1 by 1 and parked below the scene until the
    // next SetByWorld.
    if (Game::DarkHole* hole = DarkHole.Get()) hole->SetByWorld(kOffScreen, {1, 1});
    if (engine::SceneObject* hand = finger.Get()) engine::Tweens::Kill(*hand);
    SceneObjectExtension::SetShown(finger, false);
    SceneObjectExtension::SetShown(GuidanceTip, false);
}

// Moves the hole at once, and the circle and tip over half a second. The finger is only nudged
// from where it stands, so PlaceFinger has to be called first. Without a stepTip the tip is
// hidden, which the steps with no text of their own rely on.
void Tutorial::SetFingerAndCircleGroup(engine::Vec3 cutStepPos, const std::optional<std::string>& stepTip) {
    engine::SceneObject* hand = finger.Get();
    if (hand) hand->GetTransform().SetPosition(hand->GetTransform().Position() + engine::Vec3{7, -7, 0});
    if (Game::DarkHole* hole = DarkHole.Get()) hole->SetByWorld(cutStepPos, kHoleSize);
    if (engine::SceneObject* circle = circleImg.Get()) {
        // A tween still heading for the previous anchor would fight the new one.
        engine::Tweens::Kill(*circle);
        engine::Tweens::Move(*circle, cutStepPos, kMoveSeconds);
    }
    MoveTip(cutStepPos - offsetGuidance, kMoveSeconds, false);
    if (hand) {
        // Read after the shift above: the finger starts at (7, -7) from where PlaceFinger put it
        // and swings to (12, -12) and back.
        const engine::Vec3 from = hand->GetTransform().Position();
        engine::Tweens::Kill(*hand);
        engine::Tweens::Move(*hand, from + engine::Vec3{5, -5, 0}, kMoveSeconds).SetLoops(engine::kEndlessLoops, engine::LoopMode::PingPong);
    }
    if (stepTip) SetTip(*stepTip);
    else SceneObjectExtension::SetShown(GuidanceTip, false);
}

// The unscaled flag lets the move run while the time scale is 0, as it is during the tips of
// ShowTip. The target goes through OnScreen first, so the tip may stop short of the requested
// point.
void Tutorial::MoveTip(engine::Vec3 to, float duration, bool unscaled) {
    engine::SceneObject* tip = GuidanceTip.Get();
    if (!tip) return;
    engine::Tweens::Kill(*tip);
    engine::Tweens::Move(*tip, OnScreen(*tip, to), duration).SetUnscaled(unscaled);
}

engine::Vec3 Tutorial::OnScreen(const engine::SceneObject& tip, engine::Vec3 to) const {
    // A tip beside an anchor near the screen's edge would run off it; it moves in just far enough to be read whole.
    const auto* tipRect = tip.GetComponent<engine::gui::LayoutRect>();
    const auto* view = GetComponent<engine::gui::LayoutRect>();
    // Without both rectangles there is nothing to measure against, so the target stays as asked.
    if (!tipRect || !view) return to;
    const std::array<engine::Vec3, 4> box = tipRect->WorldCorners();
    const std::array<engine::Vec3, 4> screen = view->WorldCorners();
    const engine::Vec3 at = tip.GetTransform().Position();
    // Works with the distances from the tip's position to its edges, so the pivot need not be in
    // the middle. With edges at -100 and 100 on a screen from 0 to 1000, a target of 950 becomes
    // 900, while 500 stays.
    auto inside = [](float value, float lowOffset, float highOffset, float low, float high) {
        // A tip larger than the screen cannot fit; the lower bound would exceed the upper one,
        // which std::clamp does not allow.
        if (highOffset - lowOffset > high - low) return value;
        return std::clamp(value, low - lowOffset, high - highOffset);
    };
    to.x = inside(to.x, box[0].x - at.x, box[2].x - at.x, screen[0].x, screen[2].x);
    to.y = inside(to.y, box[0].y - at.y, box[2].y - at.y, screen[0].y, screen[2].y);
    return to;
}

void Tutorial::SetTip(const std::string& key) {
    if (engine::gui::Text* text = guidanceTip.Get()) text->SetContent(LocalizedUtil::T(key));
}

void Tutorial::PlaceFinger(engine::Vec3 pos, bool shown) {
    engine::SceneObject* hand = finger.Get();
    if (!hand) return;
    hand->SetActive(shown);
    hand->GetTransform().SetPosition(pos);
}

// Steps count from 1 and stepPos from 0, so step 6 reads index 5. Step 0 would wrap to a huge
// index and fail the range check. A missing anchor is logged and gives the origin, so the step
// still goes ahead.
engine::Vec3 Tutorial::Anchor(int step) const {
    const auto index = static_cast<std::size_t>(step - 1);
    if (index < stepPos.size())
        if (const engine::SceneObject* anchor = stepPos[index].Get()) return anchor->GetTransform().Position();
    engine::Log::Error("Tutorial: step " + DecimalText(step) + " has no anchor");
    return {};
}

engine::gui::Button* Tutorial::CircleButton() const {
    return circleImg ? circleImg->GetComponent<engine::gui::Button>() : nullptr;
}

engine::gui::Button* Tutorial::OwnButton() const { return GetComponent<engine::gui::Button>(); }

// Finds the child by the name LongPressBtn, so renaming it in the layout cuts off the long-press
// lessons.
DoubleClickButton* Tutorial::LongPressButton() const {
    engine::SceneObject* press = circleImg ? circleImg->Find("LongPressBtn") : nullptr;
    return press ? press->GetComponent<DoubleClickButton>() : nullptr;
}

void Tutorial::Record(std::string call) { calls_.push_back(std::move(call)); }

// ---- The sequences

engine::Routine Tutorial::StartGuidanceInHall() {
    Record("StartGuidanceInHall");
    SceneObjectExtension::SetShown(TutorialCamera, true);
    ShowTutorialItem();
    // Each co_await holds the sequence until that step has been tapped, so the order of these
    // lines is the order of play.
    co_await Step1();
    co_await Step2();
    co_await Step3();
    co_await Step4();
    co_await Step5();
    co_await engine::NextFrame();
}

engine::Routine Tutorial::StartGuidanceInLobby() {
    Record("StartGuidanceInLobby");
    ShowTutorialItem();
    co_await Step6();
    co_await Step7();
    co_await engine::NextFrame();
}

engine::Routine Tutorial::StartGuidanceShop() {
    Record("StartGuidanceShop");
    ShowTutorialItem();
    co_await Step8();
    co_await Step9();
    co_await Step10();
    co_await Step11();
    co_await Step12();
    co_await engine::NextFrame();
}

// Key and action are taken by value so that they live in the coroutine's frame; references could
// dangle once the routine is suspended.
engine::Routine Tutorial::RunStep(int step, std::optional<std::string> key, std::function<void()> action) {
    const engine::Vec3 anchor = Anchor(step);
    // Hidden while the circle travels; ShowFingerLater shows it after kMoveSeconds, the same time
    // the circle's move takes.
    PlaceFinger(anchor, false);
    SetFingerAndCircleGroup(anchor, key);
    ShowFingerLater();
    OnCircleTap(std::move(action));
    co_await engine::WaitFor([this] { return !stepWaiting_; });
}

// Handlers are made outside the routines: a lambda made inside a coroutine may not own its captures.
void Tutorial::ShowFingerLater() {
    KTool::Timer::WaitToDo(this, kMoveSeconds, [hand = finger] { SceneObjectExtension::SetShown(hand, true); });
}

void Tutorial::OnCircleTap(std::function<void()> action) {
    // Raised before the step starts waiting; otherwise its WaitFor would pass at once on the false
    // left by the previous step.
    stepWaiting_ = true;
    engine::gui::Button* circle = CircleButton();
    if (!circle) {
        engine::Log::Error("Tutorial: " + Name() + " has no circle button");
        return;
    }
    const engine::Handle<engine::gui::Button> button(circle);
    // The handler serves one tap and then empties the button's whole click list, so anything else
    // added to the circle's button goes with it.
    circle->Clicked().Add(
        [this, button, action = std::move(action)] {
            // Runs before the flag is lowered, so that the next step starts on a scene this action
            // has already changed.
            action();
            stepWaiting_ = false;
            // Last: clearing the list may free this handler.
            if (engine::gui::Button* live = button.Get()) live->Clicked().Clear();
        },
        this);
}

// Does not use RunStep, because the hole must be switched on first, the finger shows at once, and
// the hole and circle sit at the anchor plus offset while the finger starts from the anchor
// itself.
engine::Routine Tutorial::Step1() {
    if (Game::DarkHole* hole = DarkHole.Get()) hole->Owner().SetActive(true);
    const engine::Vec3 anchor = Anchor(1);
    PlaceFinger(anchor, true);
    SetFingerAndCircleGroup(anchor + offset, stepTip1);
    OnCircleTap(
        [hand = finger] {
            if (HallOneBoard* board = FirstRestaurantBoard()) board->OnCakeButtonClick();
            if (engine::SceneObject* live = hand.Get()) engine::Tweens::Kill(*live);
        });
    co_await engine::WaitFor([this] { return !stepWaiting_; });
}

engine::Routine Tutorial::Step2() {
    const engine::Vec3 anchor = Anchor(2);
    PlaceFinger(anchor, false);
    SetFingerAndCircleGroup(anchor, stepTip2);
    // The cake cooks first: the circle answers only after five seconds.
    co_await engine::WaitSeconds(5);
    // One anchor carries two tips: stepTip2 during the wait, then stepTip3 together with the
    // finger once a tap counts.
    SetTip(stepTip3);
    SceneObjectExtension::SetShown(finger, true);
    OnCircleTap(
        [] {
            HallOneBoard* board = FirstRestaurantBoard();
            // Calling front() on an empty list is undefined, hence the check; the tap still ends
            // the step.
            if (board && !board->_comalStateCtrlList.empty()) board->_comalStateCtrlList.front()->OnButtonClick.Invoke();
        });
    co_await engine::WaitFor([this] { return !stepWaiting_; });
}

// Not a coroutine itself: it makes the handler and passes on RunStep's routine, which keeps the
// lambda outside any coroutine. The later steps do the same.
engine::Routine Tutorial::Step3() {
    return RunStep(3, stepTip4, [] {
        if (HallOneBoard* board = FirstRestaurantBoard()) board->OnMapleClick();
    });
}

engine::Routine Tutorial::Step4() {
    return RunStep(4, stepTip5, [] {
        HallOneBoard* board = FirstRestaurantBoard();
        if (board && !board->_muffinStateControls.empty()) board->_muffinStateControls.front()->OnSingleClick();
    });
}

engine::Routine Tutorial::Step5() {
    return RunStep(5, stepTip6, [this] {
        HallOneBoard* board = FirstRestaurantBoard();
        if (DrinkStateControl* drinks = board ? board->DrinkStateControl_.Get() : nullptr) drinks->OnFinishedJuiceClick(0);
        HideTutorialItem();
        // Hiding the overlay does not lift the blocking; without this call the level would stay
        // closed to taps.
        SetBlocking(false);
        GlobalData::IsRunningGuidance = false;
    });
}

engine::Routine Tutorial::Step6() {
    UI::MainBoard* board = UI::MainBoard::Ins().Get();
    // Step 6 reads index 5, so the main board's own anchor has to be in place before RunStep looks
    // it up; the size check guards the write.
    if (board && stepPos.size() > 5) stepPos[5] = board->tutorial_stepPos_6;
    return RunStep(6, stepTip7, [] {
        if (UI::MainBoard* lobby = UI::MainBoard::Ins().Get()) Press(lobby->Level2Btn);
    });
}

engine::Routine Tutorial::Step7() {
    return RunStep(7, std::nullopt, [this] {
        HideTutorialItem();
        // Read before the handlers run, because entering the level may change the stamina the
        // decision rests on.
        const bool canEnter = GlobalData::Ins()->StaminaNum() >= 1;
        OnLevelEnterClick.Invoke();
        if (canEnter) return;
        // Without stamina the level choice opens the stamina dialog instead: the player must be able
        // to use it, and the sequence comes again at the next lobby start.
        SetBlocking(false);
        Owner().SetActive(false);
    });
}

engine::Routine Tutorial::Step8() {
    UI::MainBoard* board = UI::MainBoard::Ins().Get();
    // The number in the field's name is not the step's: tutorial_stepPos_7 goes to index 7, the
    // anchor of step 8. The step also shares its text, stepTip7, with step 6.
    if (board && stepPos.size() > 7) stepPos[7] = board->tutorial_stepPos_7;
    return RunStep(8, stepTip7, [] {
        if (UI::MainBoard* lobby = UI::MainBoard::Ins().Get()) Press(lobby->Level3Btn);
    });
}

engine::Routine Tutorial::Step9() {
    return RunStep(9, stepTip8, [this] { OnUpgradeBtnClick.Invoke(); });
}

engine::Routine Tutorial::Step10() {
    return RunStep(10, stepTip9, [] {
        const UI::HallOneShopBoard* shop = UI::HallOneShopBoard::Ins().Get();
        // Step 10 opens the fourth item, index 3, so the list needs at least four. If it has
        // fewer, the error is logged and the tap still ends the step.
        if (!shop || shop->cutShopList.size() < 4) {
            engine::Log::Error("Tutorial: step 10 finds no shop board with a fourth item");
            return;
        }
        ItemUnlockTipDialog::Show(shop->cutShopList[3]);
    });
}

engine::Routine Tutorial::Step11() {
    // Reaches the handler that ItemUnlockTipDialog added when step 10 showed it, so the purchase
    // uses the hall, slot, level and price captured then.
    return RunStep(11, std::nullopt, [this] { OnConfirmUpgrade.Invoke(); });
}

engine::Routine Tutorial::Step12() {
    const UI::HallOneShopBoard* shop = UI::HallOneShopBoard::Ins().Get();
    // Replaced before RunStep reads the anchor, so that the circle lands on the shop's back
    // button.
    if (shop && shop->BackBtnTran && stepPos.size() > 11) stepPos[11] = shop->BackBtnTran;
    else engine::Log::Error("Tutorial: step 12 finds no shop board; its anchor stays as laid out");
    return RunStep(12, std::nullopt, [this] {
        GlobalData& player = *GlobalData::Ins();
        // Progress and the finished flag are set before the exit handlers run, so that whatever
        // they reach already finds the tutorial done.
        player.GuidanecPro(4);
        player.IsFinishGuidance(true);
        Owner().SetActive(false);
        OnExitShopBtnClick.Invoke();
    });
}

// ---- The lessons

void Tutorial::StartSpecificGuidance(engine::Vec3 pos, GuidanceType guidanceType) {
    // Checked before the running flag, so a kind that does not belong here throws even while
    // another lesson is running.
    if (guidanceType != GuidanceType::BlackFood && guidanceType != GuidanceType::FinishedFood)
        throw KindOutOfRange(guidanceType, "TUTORIAL_STARTSPECIFICGUIDANCE");
    // One overlay, one lesson: a second trigger would stack a second handler on the same gesture.
    if (GlobalData::IsRunSpeGuidance) return;
    Record("StartSpecificGuidance " + DecimalText(static_cast<int>(guidanceType)));
    GlobalData::IsRunSpeGuidance = true;
    // Handed over in a field, since the two lesson routines take no position; it must be set
    // before StartRoutine.
    otherGuidancePos = pos;
    ShowTutorialItem();
    StartRoutine(guidanceType == GuidanceType::BlackFood ? DoBlackFoodGuidance() : DoFinishedFoodGuidance());
}

engine::Routine Tutorial::DoBlackFoodGuidance() { return DoLongPressGuidance(GuidanceType::BlackFood); }

engine::Routine Tutorial::DoFinishedFoodGuidance() { return DoLongPressGuidance(GuidanceType::FinishedFood); }

// Serves both food lessons. The circle's plain button is switched off and LongPressBtn takes over,
// so that a short tap does not end the lesson. The orders' patience is stopped meanwhile, and the
// handler of OnLongPressEnd starts it again.
engine::Routine Tutorial::DoLongPressGuidance(GuidanceType kind) {
    const bool blackFood = kind == GuidanceType::BlackFood;
    PlaceFinger(otherGuidancePos, false);
    SetFingerAndCircleGroup(otherGuidancePos, blackFood ? discardBlackFood : discardNormalFood);
    // Replaces the move just started: for black food the tip ends 10 units further along x and
    // takes 0.2 s instead of 0.5 s.
    if (blackFood) MoveTip(otherGuidancePos - offsetGuidance + engine::Vec3{10, 0, 0}, 0.2f, false);
    ShowFingerLater();
    if (engine::gui::Button* circle = CircleButton()) circle->SetEnabled(false);
    if (DoubleClickButton* press = LongPressButton()) press->Owner().SetActive(true);
    if (OrdersGenerator* orders = Orders()) orders->StopAllOrdersPatience();
    OnLongPressEnd(blackFood);
    co_await engine::WaitFor([this] { return !lessonWaiting_; });
}

void Tutorial::OnLongPressEnd(bool blackFood) {
    // Raised before DoLongPressGuidance begins to wait, or its WaitFor would pass at once.
    lessonWaiting_ = true;
    DoubleClickButton* press = LongPressButton();
    if (!press) {
        engine::Log::Error("Tutorial: " + Name() + " has no LongPressBtn");
        return;
    }
    const engine::Handle<DoubleClickButton> button(press);
    press->OnLongPress().Add(
        [this, blackFood, button] {
            if (blackFood) OnBlackFoodBtnClick.Invoke();
            else OnFinishedFoofClick.Invoke(0);
            HideTutorialItem();
            Owner().SetActive(false);
            // Recorded only after the gesture, so a lesson that was left halfway is not marked as
            // done.
            GlobalSaveData& saved = *GlobalData::Ins()->saveData;
            if (blackFood) saved.Guidance_BlackFood(true);
            else saved.Guidance_FinishFood(true);
            if (OrdersGenerator* orders = Orders()) orders->OpenAllOrdersPatience();
            GlobalData::IsRunSpeGuidance = false;
            if (engine::gui::Button* circle = CircleButton()) circle->SetEnabled(true);
            lessonWaiting_ = false;
            // Comes last, because clearing the list may destroy this handler together with its
            // captures.
            if (DoubleClickButton* live = button.Get()) {
                live->Owner().SetActive(false);
                live->OnLongPress().Clear();
            }
        },
        this);
}

void Tutorial::StartSpecificGuidanceSec(GuidanceType guidanceType, std::function<void()> finish) {
    // Picks the text for the three second-goal kinds; any other kind leaves the key null and
    // throws below, even while a lesson is running.
    const std::string* key = guidanceType == GuidanceType::Sec_BlackFook ? &cannotFireFood
                             : guidanceType == GuidanceType::Sec_Patience ? &cantLetAnyOneLeave
                             : guidanceType == GuidanceType::Sec_Rubbish  ? &cantDiscardAnyFood
                                                                          : nullptr;
    if (!key) throw KindOutOfRange(guidanceType, "TUTORIAL_STARTSPECIFICGUIDANCESEC");
    if (GlobalData::IsRunSpeGuidance) return;
    Record("StartSpecificGuidanceSec " + DecimalText(static_cast<int>(guidanceType)));
    DoSecondGoalGuidance(*key, std::move(finish));
}

void Tutorial::DoSecondGoalGuidance(const std::string& tipText, std::function<void()> finish) {
    GlobalData::IsRunSpeGuidance = true;
    ShowTip(LocalizedUtil::T(tipText));
    // The time scale stays 0: the end action opens the fail dialog, which keeps the game stopped.
    EndTipAtNextTap(std::move(finish));
}

void Tutorial::DoGoodModeTu(GuidanceType tuType, engine::Vec3 holePos, std::function<void()> finish) {
    const std::string* key = tuType == GuidanceType::GoodMood   ? &keepGoodMood
                             : tuType == GuidanceType::TimeMode ? &timeMode
                             : tuType == GuidanceType::ComboTu  ? &comboMode
                                                                : nullptr;
    // An unsuitable kind is ignored here, whereas the other two starters throw. In both cases
    // finish is dropped without being called, so a caller must not count on it.
    if (!key || GlobalData::IsRunSpeGuidance) return;
    Record("DoGoodModeTu " + DecimalText(static_cast<int>(tuType)));
    GlobalData::IsRunSpeGuidance = true;
    GoodMoodGuidance(LocalizedUtil::T(*key), holePos, std::move(finish));
}

void Tutorial::GoodMoodGuidance(const std::string& tipText, engine::Vec3 cutStepPos, std::function<void()> finish) {
    ShowTip(tipText);
    // Has to follow ShowTip, which hides the overlay and parks the hole off screen.
    if (Game::DarkHole* hole = DarkHole.Get()) hole->SetByWorld(cutStepPos, kHoleSize);
    if (engine::SceneObject* circle = circleImg.Get()) {
        engine::Tweens::Kill(*circle);
        // ShowTip has set the time scale to 0, so a scaled move would never advance.
        engine::Tweens::Move(*circle, cutStepPos, kMoveSeconds).SetUnscaled(true);
    }
    EndTipAtNextTap([finish = std::move(finish)] {
        // The clock runs again before finish is called, so that anything finish times can move on.
        engine::Time::SetTimeScale(1);
        if (finish) finish();
    });
}

void Tutorial::ShowTip(const std::string& text) {
    engine::Time::SetTimeScale(0);
    // Removes what an earlier step or lesson left; then only the tip and the camera come back,
    // without finger or circle.
    HideTutorialItem();
    SceneObjectExtension::SetShown(GuidanceTip, true);
    SceneObjectExtension::SetShown(TutorialCamera, true);
    // The game stands still, so the tip comes in real time.
    MoveTip({0, 0, 0}, kMoveSeconds, true);
    if (engine::gui::Text* tip = guidanceTip.Get()) tip->SetContent(text);
}

void Tutorial::EndTipAtNextTap(std::function<void()> end) {
    engine::gui::Button* own = OwnButton();
    if (!own) {
        engine::Log::Error("Tutorial: " + Name() + " has no full-view button, so the lesson cannot end");
        return;
    }
    // Makes the view's own graphic a hit target, so that a tap reaches the full-view button.
    SetBlocking(true);
    const engine::Handle<engine::gui::Button> button(own);
    own->Clicked().Add(
        [this, button, end = std::move(end)] {
            SetBlocking(false);
            HideTutorialItem();
            Owner().SetActive(false);
            GlobalData::IsRunSpeGuidance = false;
            // The overlay is hidden and the running flag lowered before end is called. The list is
            // emptied after it, so a handler that end adds to this button does not survive.
            if (end) end();
            if (engine::gui::Button* live = button.Get()) live->Clicked().Clear();
        },
        this);
}
