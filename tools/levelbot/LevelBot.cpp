/*
 * Plays one level the way a person would, by sending pointer presses at the places where the
 * kitchen's objects show. Play repeats a step: count the customers who left, answer the dialogs,
 * list the dishes still owed, then do the most urgent kitchen action. A step normally makes one
 * press and leaves the rest to the next look at the board. Tap and Hold run frames themselves and
 * move now_ on, and that clock drives the spacing of presses, the dishes in flight and the
 * cookers' refill waits. Restaurant one has its own routine; the other boards share PlayTrays.
 */
#include "tools/levelbot/LevelBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <typeinfo>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Camera.h"
#include "engine/gui/LayoutRect.h"
#include "kitchen/ComalStateControl.h"
#include "kitchen/CustomerLackDialog.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/DrinkStateControl.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/HallFourBoard.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallThreeBoard.h"
#include "kitchen/HallTwoBoard.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/LevelSucceedDialog.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/MuffinStateControl.h"
#include "kitchen/OrderStateControl.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/ShownDialogs.h"
#include "kitchen/TimeLackDialog.h"
#include "kitchen/TopBar.h"
#include "kitchen/TrayStateControl.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "ui/TransformExtensionMethods.h"

namespace levelbot {

namespace {

// A look and an action five times a second.
constexpr int kStepFrames = 12;
// Presses of one object closer than this would make a double click.
constexpr double kSamePressGap = 0.4;
// A served dish's icon flies for 0.8 s before its panel lets it go.
constexpr double kFlightSeconds = 1.0;
// The order panel state that shows an order.
constexpr std::string_view kShowState = "OrderStateControl.OrderShowState";
// Longer than the long-press time.
constexpr double kHoldSeconds = 1.2;
// Game seconds a level may take: a level that counts customers, and the margin past a timed level's clock.
constexpr double kCountedLevelSeconds = 600;
constexpr double kTimedLevelMargin = 30;

// Gives the type name of the station's current state, which the callers compare with literals such
// as "ComalBlackState"; renaming a state class means changing those too. A station without a state
// machine gives an empty string and so matches none of them.
template <class Station>
std::string StateOf(const Station& station) {
    return station.Fsm() ? engine::TypeNames::Of(typeid(*station.Fsm()->CurrentState())) : std::string();
}

// The dialog of the type that shows on the level's dialog stack, or null.
template <class Dialog>
Dialog* Showing() {
    // Dialogs that are present but hidden are passed over; the first active one wins.
    const ModWindowDialog* stack = ModWindowDialog::Ins().Get();
    if (!stack) return nullptr;
    for (Dialog* dialog : stack->Owner().GetComponentsInChildren<Dialog>())
        if (dialog->Owner().ActiveInHierarchy()) return dialog;
    return nullptr;
}

// Where the object shows: the centre of its rectangle, else the screen point of its position.
engine::Vec2 ScreenPoint(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::gui::LayoutRect>();
    if (!rect) return TransformExtensionMethods::ScreenPos(object);
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre wherever the pivot
    // lies: (0, 0) and (100, 40) give (50, 20).
    const std::array<engine::Vec3, 4> corners = rect->WorldCorners();
    return engine::gui::WorldToScreenPoint(engine::gui::Camera::Main(), (corners[0] + corners[2]) * 0.5f);
}

// Accepts null, so the result of a Find can be passed straight in.
bool Shows(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

// Tap does not check this itself. Callers test it first where a button may be switched off, since
// a press there would be spent for nothing.
bool Tappable(const engine::SceneObject& object) {
    const auto* button = object.GetComponent<engine::gui::Button>();
    return object.ActiveInHierarchy() && button && button->IsInteractable();
}

// Takes one occurrence of the dish out of the list; false when it is not there.
bool TakeOne(std::vector<int>& dishes, int dish) {
    // Only the first match goes and the rest keep their order: taking 3 from {3, 3, 5} leaves {3,
    // 5}, as one served dish settles one order.
    auto found = std::find(dishes.begin(), dishes.end(), dish);
    if (found == dishes.end()) return false;
    dishes.erase(found);
    return true;
}

// Reads the record of shown dialogs from its end, so the latest telling one decides. A
// LevelFailDialog with another argument than "false" tells nothing and the search goes on to the
// dialog before it.
std::string WhyFailed() {
    const std::vector<ShownDialogs::Shown>& shown = ShownDialogs::All();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (it->dialog == "CustomerLackDialog") return "the customers ran out before the goal was met";
        if (it->dialog == "TimeLackDialog") return "the time ran out before the goal was met";
        if (it->dialog == "ExtraChoiceDialog") return "a side goal was broken";
        if (it->dialog == "LevelFailDialog" && it->argument == "false") return "a side goal was broken";
    }
    return "the level failed";
}

// Restaurant one's toppings: the dish a plate holds, the button that tops it and the dish it becomes.
struct Topping {
    // The button is a pointer to a member, so the table can be a constant; it is resolved against
    // the live board with board.*(topping->button).
    int from;
    engine::Handle<engine::SceneObject> HallOneBoard::*button;
    int to;
};
// Two separate paths start at dish 0: 0 to 1 to 3, and 0 to 2 to 4. Every row leads to a higher
// number; LeadsTo needs the table free of cycles to end, and the plate sorting takes a higher
// number as more advanced.
constexpr std::array<Topping, 4> kToppings{{{0, &HallOneBoard::mapleBtn, 1},
                                            {0, &HallOneBoard::mayonnaiseBtn, 2},
                                            {1, &HallOneBoard::cheeseBtn, 3},
                                            {2, &HallOneBoard::strawberryJamBtn, 4}}};

// Whether dish `from` is on the way to dish `to` (or is it).
bool LeadsTo(int from, int to) {
    // Follows the table recursively: 0 leads to 4 by way of 2, while 1 leads to 3 alone and so
    // never to 4.
    if (from == to) return true;
    for (const Topping& topping : kToppings)
        if (topping.from == from && LeadsTo(topping.to, to)) return true;
    return false;
}

// The topping that moves `from` one step towards `to`.
const Topping* NextTopping(int from, int to) {
    // From 0 towards 3 this is the maple row, as 1 leads on to 3. Null when the plate already
    // holds the wanted dish or cannot become it.
    for (const Topping& topping : kToppings)
        if (topping.from == from && LeadsTo(topping.to, to)) return &topping;
    return nullptr;
}

// The buttons of one food line of restaurants two to four: its main food, base item and dosings.
struct Line {
    // A button the restaurant does not have stays null, and PlayTrays tests each one before using
    // it.
    const engine::SceneObject* main = nullptr;
    const engine::SceneObject* pre = nullptr;
    const engine::SceneObject* dosingOne = nullptr;
    const engine::SceneObject* dosingTwo = nullptr;
};

// The position in the array is the food group less one, the index PlayTrays uses. A board of
// another type gives two lines without buttons, so nothing is pressed for them.
std::array<Line, 2> LinesOf(const HallBoardBase& board) {
    if (const auto* two = dynamic_cast<const HallTwoBoard*>(&board))
        return {{{two->noodlesBtn.Get(), nullptr, two->pepersBtn.Get(), nullptr},
                 {two->bunBtn.Get(), nullptr, two->tianFuDoBtn.Get(), nullptr}}};
    if (const auto* three = dynamic_cast<const HallThreeBoard*>(&board))
        return {{{three->sausageBtn.Get(), three->hotDogBtn.Get(), three->mustardBtn.Get(), nullptr},
                 {three->basaFishBtn.Get(), three->lettuceBtn.Get(), three->soySauceBtn.Get(), three->lemonBtn.Get()}}};
    if (const auto* four = dynamic_cast<const HallFourBoard*>(&board))
        return {{{four->steakBtn.Get(), nullptr, four->tomotoBtn.Get(), four->broccoliBtn.Get()},
                 {four->noodlesBtn.Get(), nullptr, four->blackPepperBtn.Get(), four->ripeEggBtn.Get()}}};
    return {};
}

// The stage (1 first dosing, 2 second, 3 both) of a group that makes the dish, the first found; 0
// for the plain food or a dish the group does not make.
int StageOf(int group, int dish) {
    // The table of the current hall is read as stages[stage][group - 1]. The search starts at 1,
    // so a plain food comes out as 0, and the caller then skips the dosing.
    const auto& stages = GlobalData::ResStateId.At(GlobalData::CurrentHall);
    for (std::size_t stage = 1; stage < stages.size(); ++stage)
        if (stages[stage][static_cast<std::size_t>(group - 1)] == dish) return static_cast<int>(stage);
    return 0;
}

// A missing parent counts as having nothing active.
bool AnyActive(const engine::SceneObject* parent) {
    if (!parent) return false;
    for (const engine::SceneObject* child : parent->Children())
        if (child->ActiveInHierarchy()) return true;
    return false;
}

// Any group other than 1 reads the second list. Empty handles are left out, so the callers can use
// the pointers without a check.
std::vector<TrayStateControl*> TraysOf(const HallBoardBase& board, int group) {
    std::vector<TrayStateControl*> trays;
    for (const engine::Handle<TrayStateControl>& tray : group == 1 ? board._trayStateControls1 : board._trayStateControls2)
        if (TrayStateControl* station = tray.Get()) trays.push_back(station);
    return trays;
}

// Null when no tray has the id; NeedsDosing takes that as nothing to do.
TrayStateControl* TrayWithId(const HallBoardBase& board, int group, int id) {
    for (TrayStateControl* tray : TraysOf(board, group))
        if (tray->fsmId == id) return tray;
    return nullptr;
}

// Whether a dosing tap routed to the tray brings it nearer to the stage.
bool NeedsDosing(const TrayStateControl* tray, int stage, bool first) {
    // A negative cutStateId marks an empty tray.
    if (!tray || tray->cutStateId < 0) return false;
    // The stage is read as two bits: 1 asks for the first dosing, 2 for the second, 3 for both. A
    // tray with the first dosing and a wanted stage of 3 refuses the first and takes the second;
    // with a wanted stage of 2 it is refused altogether, because it already holds a dosing too
    // many.
    const bool wantsOne = stage & 1;
    const bool wantsTwo = stage & 2;
    if ((tray->isEnterOneStage && !wantsOne) || (tray->isEnterTwoStage && !wantsTwo)) return false;
    return first ? wantsOne && !tray->isEnterOneStage : wantsTwo && !tray->isEnterTwoStage;
}

}  // namespace

// Runs the level until Step reports an end or the steps are used up. At 60 frames a second a step
// is 0.2 s, so 600 s make 3000 steps. The presses within a step run extra frames that are not part
// of this count, so the seconds played can exceed the timeout.
Outcome LevelBot::Play(double timeoutSeconds) {
    outcome_ = Outcome{};
    const int steps = static_cast<int>(std::ceil(timeoutSeconds / (kStepFrames * runner_.FrameSeconds())));
    for (int step = 0; step < steps; ++step) {
        if (!Step()) break;
        runner_.Frames(kStepFrames);
        now_ += kStepFrames * runner_.FrameSeconds();
    }
    if (!outcome_.ended) outcome_.why = "no result after " + std::to_string(static_cast<int>(timeoutSeconds)) + " s";
    // The coins are read once, after the loop, and only while the scene's manager still exists;
    // otherwise they keep their initial value.
    if (engine::Handle<HallSceneManager> manager = HallSceneManager::Ins())
        outcome_.coins = manager->OrderCanvas_->TopBar_->cutMainGoalNumAsCoin;
    outcome_.seconds = now_;
    return outcome_;
}

bool LevelBot::Step() {
    if (!HallSceneManager::Ins()) {
        outcome_.why = "the level scene is gone";
        return false;
    }
    // Counting comes before the dialogs, so that customers who left just before the result are
    // still counted in the last step.
    CountCustomers();
    if (!HandleDialogs()) return false;
    // A dialog that has just been answered may still be showing; the kitchen is left alone until
    // it has gone.
    if (Showing<CustomerLackDialog>() || Showing<TimeLackDialog>() || Showing<ExtraChoiceDialog>()) return true;
    std::vector<int> owed = OwedDishes();
    if (HallOneBoard::Ins()) PlayRestaurantOne(std::move(owed));
    else if (HallBoardBase::Ins()) PlayTrays(owed);
    return true;
}

// Returns false once a result dialog shows, which ends the play. A dialog that offers to go on is
// answered and the play continues; the one for lacking customers is closed without looking at
// rescues_.
bool LevelBot::HandleDialogs() {
    if (Showing<LevelSucceedDialog>()) {
        outcome_.won = outcome_.ended = true;
        outcome_.why = "the goal was met";
        return false;
    }
    if (Showing<LevelFailDialog>()) {
        outcome_.ended = true;
        outcome_.why = WhyFailed();
        return false;
    }
    if (auto* time = Showing<TimeLackDialog>()) Answer(*time);
    else if (auto* extra = Showing<ExtraChoiceDialog>()) Answer(*extra);
    else if (auto* lack = Showing<CustomerLackDialog>()) Tap(*lack->closeBtn);
    return true;
}

template <class Dialog>
void LevelBot::Answer(const Dialog& dialog) {
    // A rescue is used up only when the press was really sent. If Tap refuses because the button
    // was pressed a moment ago, the dialog is not closed either, and the next step decides again.
    if (rescues_ > 0 && Tappable(*dialog.buyBtn)) {
        if (Tap(*dialog.buyBtn)) --rescues_;
        return;
    }
    Tap(*dialog.closeBtn);
}

// Marks the guidance as finished and empties the stock of boosters, so that the bot plays without
// tutorials or bought help. A new guidance flag or booster has to be added to the lists below to
// be covered.
void LevelBot::UseProfile() {
    GlobalData& player = *GlobalData::Ins();
    GlobalSaveData& saved = *player.saveData;
    player.IsFinishGuidance(true);
    using Mark = void (GlobalSaveData::*)(bool);
    using Stock = void (GlobalData::*)(int);
    for (Mark seen : std::initializer_list<Mark>{&GlobalSaveData::Guidance_BlackFood, &GlobalSaveData::Guidance_FinishFood,
                      &GlobalSaveData::Guidance_SideGoal_BlackFood, &GlobalSaveData::Guidance_SideGoal_Patience,
                      &GlobalSaveData::Guidance_SideGoal_Rubbish, &GlobalSaveData::IsFinishGoodMood,
                      &GlobalSaveData::IsFinishTimeMode, &GlobalSaveData::IsFinishComboTu})
        (saved.*seen)(true);
    for (Stock stock : std::initializer_list<Stock>{&GlobalData::SuperCookerNum, &GlobalData::IncomeDoubleNum, &GlobalData::QuickCookNum,
                       &GlobalData::MagicCandyNum, &GlobalData::MagicDessertNum, &GlobalData::ExtraThreeCustomerNum,
                       &GlobalData::ExtraTimeNum, &GlobalData::ExtraChoiceNum})
        (player.*stock)(0);
}

// These switches are static and would otherwise carry over from one level to the next. A time
// scale of 1 keeps the game's time in step with now_, which adds up frame times.
void LevelBot::BeforeLevel() {
    GlobalData::IsOpenNoFireBlack = false;
    GlobalData::IsOpenDoubleCoin = false;
    GlobalData::IsOpenQuickCook = false;
    engine::Time::SetTimeScale(1);
}

// True for the boards Step can play; with neither present it would do no more than count customers
// and answer dialogs.
bool LevelBot::KnowsBoard() { return HallOneBoard::Ins() || HallBoardBase::Ins(); }

// A level with a levelTime of 90 gets 90 + 30 = 120 s; one with 0 has no clock and gets 600 s.
double LevelBot::TimeLimit(int levelId) {
    const int levelTime = DataController::Ins()->randomLevelMap().At(levelId).levelTime;
    return levelTime > 0 ? levelTime + kTimedLevelMargin : kCountedLevelSeconds;
}

// False when no result shows or the press came too soon after the last one, so the caller can tell
// that nothing was pressed.
bool LevelBot::CloseResult() {
    const engine::SceneObject* close = nullptr;
    if (const auto* win = Showing<LevelSucceedDialog>()) close = win->closeBtn.Get();
    else if (const auto* fail = Showing<LevelFailDialog>()) close = fail->closeBtn.Get();
    return close && Tap(*close);
}

std::vector<int> LevelBot::OwedDishes() {
    // The most impatient customer's dishes first.
    std::vector<std::pair<float, int>> byPatience;
    for (const engine::Handle<OrderStateControl>& panel : HallSceneManager::Ins()->OrdersGenerator_->_orderStateControls) {
        if (!panel || panel->StateName() != kShowState) continue;
        // A panel whose patience is not running yet gets a huge value and sorts behind those that
        // are.
        const float patience = panel->IsRunningPatience ? panel->patienceValue : 1e9f;
        for (const auto& [slot, dish] : panel->CutOrderFoodIndexDict) byPatience.emplace_back(patience, dish);
    }
    // Compares patience alone; the stable sort keeps dishes of equal patience, such as those of
    // one customer, in panel order.
    std::stable_sort(byPatience.begin(), byPatience.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> owed;
    for (const auto& [patience, dish] : byPatience) owed.push_back(dish);
    // Flights that are over must go before the subtraction. A dish the panel still lists after
    // that second counts as owed again and is served anew.
    std::erase_if(inFlight_, [this](const std::pair<int, double>& flight) { return now_ - flight.second > kFlightSeconds; });
    // The panel lists a dish until its icon lands, so each flight cancels one owed dish: two
    // orders of dish 3 with one in flight leave one to serve. Without this the same order would be
    // served twice.
    for (const auto& [dish, when] : inFlight_) TakeOne(owed, dish);
    return owed;
}

// Finds customers who left by comparing each panel with what was noted for its fsmId on the
// previous step, so it has to run once in every step.
void LevelBot::CountCustomers() {
    for (const engine::Handle<OrderStateControl>& panel : HallSceneManager::Ins()->OrdersGenerator_->_orderStateControls) {
        if (!panel) continue;
        const bool shown = panel->StateName() == kShowState;
        // Judged by the previous step's notes, since the panel has already moved on: dishes owed
        // and a patience of 0.4 count as lost, a patience of 35 as served.
        if (panelShown_[panel->fsmId] && !shown) {
            // A panel that hides with patience left was served; one whose patience ran out was not.
            if (panelOwed_[panel->fsmId] > 0 && panelPatience_[panel->fsmId] < 1) ++outcome_.lost;
            else ++outcome_.served;
        }
        // The notes are replaced only after the comparison above has used them.
        panelShown_[panel->fsmId] = shown;
        panelOwed_[panel->fsmId] = panel->CutOrderFoodIndexDict.size();
        panelPatience_[panel->fsmId] = panel->IsRunningPatience ? panel->patienceValue : 1e9f;
    }
}

// Serves at most one cup, and returns true only when a press was sent, so that the caller ends its
// turn there.
bool LevelBot::ServeDrink(std::vector<int>& owed) {
    const DrinkStateControl* machine = nullptr;
    if (HallOneBoard* board = HallOneBoard::Ins().Get()) machine = board->DrinkStateControl_.Get();
    else if (HallBoardBase* trays = HallBoardBase::Ins().Get()) machine = trays->DrinkStateControl_.Get();
    if (!machine || std::find(owed.begin(), owed.end(), machine->DrinkStateIndex) == owed.end()) return false;
    for (const engine::Handle<engine::SceneObject>& cup : machine->cutActiveDrink) {
        // A cup is ready only while its "FillImg" child shows; a cup without that child is skipped
        // too.
        if (!cup || !Tappable(*cup) || !Shows(cup->Find("FillImg"))) continue;
        if (Tap(*cup)) {
            Served(machine->DrinkStateIndex);
            return true;
        }
    }
    return false;
}

// Tries the actions in order of urgency and returns after the first press: burnt food, finished
// dishes, drinks, cooked cakes, toppings, new cakes. The next step looks at the board afresh, so
// no decision rests on a state an earlier press has changed.
bool LevelBot::PlayRestaurantOne(std::vector<int> owed) {
    HallOneBoard& board = *HallOneBoard::Ins();
    for (ComalStateControl* griddle : board._comalStateCtrlList) {
        if (StateOf(*griddle) != "ComalBlackState") continue;
        Hold(griddle->buttonSelf->Owner(), kHoldSeconds);
        return true;
    }
    for (MuffinStateControl* plate : board._muffinStateControls) {
        // A negative cutStateId is an empty plate; one in the middle of a long press is left
        // alone.
        if (plate->cutStateId < 0 || plate->IsTriggerLongPress) continue;
        if (std::find(owed.begin(), owed.end(), plate->cutStateId) == owed.end()) continue;
        if (Tap(plate->buttonSelf->Owner())) {
            Served(plate->cutStateId);
            return true;
        }
    }
    if (ServeDrink(owed)) return true;
    if (board.IsPlatePosFull()) {
        for (ComalStateControl* griddle : board._comalStateCtrlList)
            if (StateOf(*griddle) == "ComalCookFinishState" && Tap(griddle->buttonSelf->Owner())) return true;
    }
    // Top the plates towards the dishes owed, the most advanced plate first.
    std::vector<const MuffinStateControl*> free(board._muffinStateControls.begin(), board._muffinStateControls.end());
    // With plates holding 1 and 0 and dishes 3 and 1 owed, dish 3 takes the plate with 1 and
    // leaves the plain one for dish 1. In the other order the plain plate would go to dish 3.
    std::sort(free.begin(), free.end(), [](const MuffinStateControl* a, const MuffinStateControl* b) {
        return a->cutStateId > b->cutStateId;
    });
    for (int dish : owed) {
        auto plate = std::find_if(free.begin(), free.end(), [dish](const MuffinStateControl* candidate) {
            return candidate->cutStateId >= 0 && LeadsTo(candidate->cutStateId, dish);
        });
        if (plate == free.end()) continue;
        const int holds = (*plate)->cutStateId;
        // The plate is reserved for this dish even if no topping can be pressed now, so a later
        // dish in the list does not claim it as well.
        free.erase(plate);
        const Topping* topping = NextTopping(holds, dish);
        // The plate already holds the dish and only waits to be served.
        if (!topping) continue;
        const engine::SceneObject* button = (board.*(topping->button)).Get();
        if (button && Tappable(*button) && Tap(*button)) return true;
    }
    // Keep a cake coming for every free plate.
    int coming = 0;
    // Cooking and finished cakes both count as coming, as each will need a plate. With two coming,
    // three free plates and an idle griddle another is started; with two free plates none is.
    bool idle = false;
    for (ComalStateControl* griddle : board._comalStateCtrlList) {
        const std::string state = StateOf(*griddle);
        if (state == "ComalEmptyState") idle = true;
        if (state == "ComalCookingState" || state == "ComalCookFinishState") ++coming;
    }
    const auto freePlates = std::count_if(board._muffinStateControls.begin(), board._muffinStateControls.end(),
                                          [](const MuffinStateControl* plate) { return plate->cutStateId < 0; });
    return idle && coming < freePlates && Tap(*board.cakeBtn);
}

// Presses a cooker only when none of its items is left and the refill time since the last press,
// plus half a second, has passed: with 8 s, a press at 10 s allows the next at 18.5 s. Without the
// wait it would be pressed again at each look while still refilling.
bool LevelBot::Restock(const engine::SceneObject* cooker, const engine::SceneObject* items, int refillSeconds) {
    if (!cooker || !Tappable(*cooker) || AnyActive(items)) return false;
    auto last = lastPress_.find(cooker->Id().serial);
    if (last != lastPress_.end() && now_ - last->second < refillSeconds + 0.5) return false;
    return Tap(*cooker);
}

// The same scheme as restaurant one for boards with two food groups: the first press sent ends the
// turn. Serving comes before cooking, and cooked food is moved before dosings are chosen, because
// that frees griddles and fills trays.
bool LevelBot::PlayTrays(const std::vector<int>& owed) {
    HallBoardBase& board = *HallBoardBase::Ins();
    auto isOwed = [&owed](int dish) { return std::find(owed.begin(), owed.end(), dish) != owed.end(); };
    for (ComalStateControl* griddle : board._comalStateControls) {
        if (StateOf(*griddle) != "ComalBlackState") continue;
        Hold(griddle->buttonSelf->Owner(), kHoldSeconds);
        return true;
    }
    for (int group : {1, 2}) {
        for (TrayStateControl* tray : TraysOf(board, group)) {
            if (tray->cutStateId < 0 || tray->IsTriggerLongPress || !isOwed(tray->cutStateId)) continue;
            if (Tap(tray->buttonSelf->Owner())) {
                Served(tray->cutStateId);
                return true;
            }
        }
    }
    // Null on the other boards, which keeps the chips, cake and egg steps below to the restaurant
    // that has them.
    auto* three = dynamic_cast<HallThreeBoard*>(&board);
    auto* four = dynamic_cast<HallFourBoard*>(&board);
    if (three && isOwed(three->chipStateFoodId)) {
        for (const engine::SceneObject* portion : three->ChipsHub->Children()) {
            if (!portion->ActiveInHierarchy() || !Tap(*portion)) continue;
            Served(three->chipStateFoodId);
            return true;
        }
    }
    if (four && isOwed(four->cakeFoodStateId) && AnyActive(four->CakeTrayTran.Get()) && Tap(*four->ripeCakeBtn)) {
        Served(four->cakeFoodStateId);
        return true;
    }
    // A copy, because ServeDrink takes a list it may change while owed is const here.
    std::vector<int> drinks = owed;
    if (ServeDrink(drinks)) return true;
    // Cooked food is only tapped when a tray of the griddle's own group is empty to receive it.
    for (ComalStateControl* griddle : board._comalStateControls)
        if (StateOf(*griddle) == "ComalCookFinishState" && board.IsHasEmptyTrayPos(griddle->fsmGroupId) &&
            Tap(griddle->buttonSelf->Owner()))
            return true;
    const std::array<Line, 2> lines = LinesOf(board);
    // Dosings towards the dishes owed, on the tray each button will reach.
    for (int dish : owed) {
        for (int group : {1, 2}) {
            const int stage = StageOf(group, dish);
            if (stage == 0) continue;
            const Line& line = lines[static_cast<std::size_t>(group - 1)];
            // A dosing button does not let the player choose a tray, so the bot looks up the tray
            // the group's queue points to and presses only if that one needs the dosing. Otherwise
            // it could spoil a dish meant for another customer.
            const TrayStateControl* first = TrayWithId(board, group, HallBoardBase::GetCutIndex(board.DoSingOneIdToSeqDict[group]));
            if (line.dosingOne && Tappable(*line.dosingOne) && NeedsDosing(first, stage, true) && Tap(*line.dosingOne)) return true;
            const TrayStateControl* second = TrayWithId(board, group, HallBoardBase::GetCutIndex(board.DoSingTwoIdToSeqDict[group]));
            if (!line.dosingTwo || !Tappable(*line.dosingTwo) || !NeedsDosing(second, stage, false)) continue;
            // This dosing is taken from a stock of cooked eggs. With none left the egg cooker is
            // pressed instead, and while it refills the search goes on with the next group.
            if (four && line.dosingTwo == four->ripeEggBtn.Get()) {
                if (!AnyActive(four->EggTrayTran.Get())) {
                    if (Restock(four->eggCookerBtn.Get(), four->EggTrayTran.Get(), four->eggCookerCdTime)) return true;
                    continue;
                }
            }
            if (Tap(*line.dosingTwo)) return true;
        }
    }
    if (three && Restock(three->chipsCookerBtn.Get(), three->ChipsHub.Get(), three->chipCookerCdTime)) return true;
    if (four && Restock(four->cakeComalBtn.Get(), four->CakeTrayTran.Get(), four->cakeComalCdTime)) return true;
    for (int group : {1, 2}) {
        const Line& line = lines[static_cast<std::size_t>(group - 1)];
        // The base item is laid only while the group's queue holds a place for it.
        if (line.pre && Tappable(*line.pre) && !board.PreDishesIdToSeqDict[group].empty() && Tap(*line.pre)) return true;
        // Keep a main food coming for every tray that can take one.
        if (!line.main || !Tappable(*line.main)) continue;
        int coming = 0;
        bool idle = false;
        for (ComalStateControl* griddle : board._comalStateControls) {
            // Griddles belong to one group, so the other line's food must not count as coming
            // here.
            if (griddle->fsmGroupId != group) continue;
            const std::string state = StateOf(*griddle);
            if (state == "ComalEmptyState") idle = true;
            if (state == "ComalCookingState" || state == "ComalCookFinishState") ++coming;
        }
        // Cook ahead, one at a time, while every tray of the line holds a dish about to be served: the
        // cooked food waits on its griddle for the tray to free.
        bool aboutToFree = false;
        // A single tray with an owed dish is enough to set this.
        for (const TrayStateControl* tray : TraysOf(board, group)) aboutToFree |= tray->cutStateId >= 0 && isOwed(tray->cutStateId);
        // With two trays ready and one food coming another is started. With none ready one is
        // still started if a tray is about to free, but no second while the first is coming.
        const int ready = static_cast<int>(board.TrayGroupIdToSeqDict[group].size());
        if (idle && (coming < ready || (coming == 0 && aboutToFree)) && Tap(*line.main)) return true;
    }
    return false;
}

// Presses and releases at the object's centre and runs one frame so that the game takes it in.
// False means the press was held back: after one at 5.0 s, another at 5.2 s is refused. True means
// only that it was sent, not that the game acted on it.
bool LevelBot::Tap(const engine::SceneObject& object) {
    double& last = lastPress_[object.Id().serial];
    // An entry that was just created reads 0 and stands for an object not pressed before.
    if (last > 0 && now_ - last < kSamePressGap) return false;
    last = now_;
    const engine::Vec2 at = ScreenPoint(object);
    engine::Input::InjectPointerDown(at);
    engine::Input::InjectPointerUp(at);
    runner_.Frames(1);
    now_ += runner_.FrameSeconds();
    return true;
}

// The frames run between press and release, which is what makes it a long press. The start is
// noted for Tap's spacing, but Hold itself never refuses, so the caller must check that holding
// makes sense.
void LevelBot::Hold(const engine::SceneObject& object, double seconds) {
    lastPress_[object.Id().serial] = now_;
    const engine::Vec2 at = ScreenPoint(object);
    engine::Input::InjectPointerDown(at);
    runner_.Seconds(seconds);
    engine::Input::InjectPointerUp(at);
    // One more frame, so that the release is handled before the bot looks again.
    runner_.Frames(1);
    now_ += seconds + runner_.FrameSeconds();
}

// To be called only after a press that was sent: the entry hides one owed dish of this kind from
// OwedDishes until its flight time has passed.
void LevelBot::Served(int dish) {
    ++outcome_.dishes;
    inFlight_.emplace_back(dish, now_);
}

}  // namespace levelbot
