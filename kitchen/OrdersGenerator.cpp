/*
 * Builds the level's orders, deals them to customers and matches served dishes to panels.
 * LoadLevel fills a working list, which GetOrderList empties, and a copy from which
 * AddExtraCustomer refills it. ShowOrderContent passes an order to its panel, whose
 * CutOrderFoodIndexDict then says what is owed. A served dish goes through ChooseOrder, is struck
 * off that map and flies to its icon in Serve; the landing reports back to the panel. The order
 * counters are shared with the panel's states, which use them to detect the win.
 */
#include "kitchen/OrdersGenerator.h"

#include <charconv>
#include <map>
#include <numeric>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/DecimalText.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/HallSceneManager.h"
#include "lobby/UI/AudioManager.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"

namespace {

// A random index from 0 to below - 1. The callers use it directly as a position, so the upper
// bound must stay excluded and below must not be 0.
int Draw(std::size_t below) { return engine::Random::Shared().Int(0, static_cast<int>(below)); }

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Keeps empty pieces: "1||2" gives three, and an empty text gives one empty piece. The pieces are
// views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Whether the panel's order still owes the dish, and at which slot first.
std::optional<int> OwedSlot(const OrderStateControl& panel, int dish) {
    // The map is ordered by slot, so a dish owed twice gives the lower slot.
    for (const auto& [slot, owed] : panel.CutOrderFoodIndexDict)
        if (owed == dish) return slot;
    return std::nullopt;
}

}  // namespace

void OrdersGenerator::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("batterControl", &OrdersGenerator::batterControl);
}

void OrdersGenerator::OnInit() {
    orderArrList.clear();
    orderArrListCopy.clear();
    LoadLevel(GlobalData::CurrentLevel);
    engine::Log::Info("当前关卡索引...." + DecimalText(GlobalData::CurrentLevel));
    _orderStateControls.clear();
    for (OrderStateControl* panel : Owner().GetComponentsInChildren<OrderStateControl>())
        _orderStateControls.emplace_back(panel);
    // The panels start after the orders are loaded, because starting one enters its hide state,
    // which checks for the win; with the list still empty, that check would pass at once.
    for (const engine::Handle<OrderStateControl>& panel : _orderStateControls) panel->OnInit();
}

void OrdersGenerator::LoadLevel(int levelIndex) {
    loadingLevel_ = levelIndex;
    const DataController& tables = *DataController::Ins();
    std::vector<Order> built;
    // A load type below 1 means the fixed order text; other values build the orders at random from
    // the dish counts.
    if (tables.levelLoadTypeMap().At(levelIndex) < 1) {
        built = BuildConstantLevelList(tables.constantLevelMap().At(levelIndex).OrderIndex);
    } else {
        const RandomLevel& level = tables.randomLevelMap().At(levelIndex);
        // A level without a customer number gets 70 orders. This also keeps cutOrderNum at 1 or
        // more, which DishNumMax needs.
        cutOrderNum = level.personNum < 1 ? timeLevelConstsNum : level.personNum;
        built = BuildOrderList(level.dishes);
    }
    // A customer with an empty order would sit forever: only a faulty table brings one.
    const auto empty = std::erase_if(built, [](const Order& order) { return order.empty(); });
    if (empty > 0)
        engine::Log::Warning("The level " + DecimalText(levelIndex) + " has " + DecimalText(empty) +
                             " orders without dishes; they are left out");
    orderArrList = built;
    orderArrListCopy = std::move(built);
    // Counted after the empty orders are removed; the win check waits for exactly this many orders
    // to be shown.
    thisTimeOrderNum = static_cast<int>(orderArrList.size());
    engine::Log::Info("订单数量:" + DecimalText(thisTimeOrderNum));
}

std::vector<OrdersGenerator::Order> OrdersGenerator::BuildConstantLevelList(const std::string& text) {
    std::vector<Order> orders;
    for (std::string_view piece : Split(text, '|')) {
        // Added before its ids are read, so a piece without a usable id stays as an empty order,
        // which LoadLevel then removes.
        Order& order = orders.emplace_back();
        for (std::string_view part : Split(piece, ',')) {
            const std::string_view number = Trimmed(part);
            if (number.empty()) continue;
            int dish = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), dish);
            // The number must fill the whole piece: "12a" parses as 12 but stops early, so it is
            // rejected, as is a value too large for int.
            if (error != std::errc() || end != number.data() + number.size()) {
                engine::Log::Error("The orders of level " + DecimalText(loadingLevel_) + " hold \"" +
                                   std::string(number) + "\", which is no dish id; it is left out");
                continue;
            }
            order.push_back(dish);
        }
    }
    return orders;
}

// Lists each dish index once per unit: [2, 0, 1] becomes [0, 0, 2]. A negative count adds nothing.
std::vector<int> OrdersGenerator::DishPool(const std::vector<int>& dishes) {
    std::vector<int> pool;
    for (std::size_t dish = 0; dish < dishes.size(); ++dish)
        pool.insert(pool.end(), std::max(dishes[dish], 0), static_cast<int>(dish));
    return pool;
}

std::vector<OrdersGenerator::Order> OrdersGenerator::BuildOrderList(const std::vector<int>& dishes) {
    if (DishPool(dishes).empty()) {
        // Nothing could fill an order.
        engine::Log::Error("The level " + DecimalText(loadingLevel_) + " deals no dishes; it has no orders");
        return {};
    }
    const int total = std::accumulate(dishes.begin(), dishes.end(), 0);
    // With more units than wanted orders, the units are shared out among them; otherwise each unit
    // starts an order of its own and random dishes fill up the rest.
    return total > cutOrderNum ? DishNumMax(dishes) : DishNumMin(dishes);
}

// Deals out exactly the units in the pool. Each round draws one random unit per order, so sizes
// differ by at most one: 7 units for 3 orders leave 4, then 1, and the orders end with 3, 2 and 2
// dishes. cutOrderNum must be at least 1, or the loop would never shrink the pool.
std::vector<OrdersGenerator::Order> OrdersGenerator::DishNumMax(const std::vector<int>& dishes) {
    std::vector<int> pool = DishPool(dishes);
    std::vector<Order> orders(static_cast<std::size_t>(cutOrderNum));
    while (pool.size() > orders.size()) {
        for (Order& order : orders) {
            const auto taken = pool.begin() + Draw(pool.size());
            order.push_back(*taken);
            pool.erase(taken);
        }
    }
    // At most one unit per order is left here, so the index stays within orders.
    for (std::size_t unit = 0; unit < pool.size(); ++unit) orders[unit].push_back(pool[unit]);
    return orders;
}

// Gives each unit an order, adds 0 to 2 random dishes to it, then appends orders of 1 to 3 dishes
// up to cutOrderNum. These draws leave the pool as it is, so the level may ask for more units than
// its table lists. A pool of 3 with 5 orders wanted gives 3 orders built on a unit and 2 fully
// random ones.
std::vector<OrdersGenerator::Order> OrdersGenerator::DishNumMin(const std::vector<int>& dishes) {
    const std::vector<int> pool = DishPool(dishes);
    std::vector<Order> orders;
    for (int dish : pool) orders.push_back({dish});
    for (Order& order : orders)
        for (int extra = engine::Random::Shared().Int(0, 3); extra > 0; --extra)
            order.push_back(pool[static_cast<std::size_t>(Draw(pool.size()))]);
    while (static_cast<int>(orders.size()) < cutOrderNum) {
        Order& order = orders.emplace_back();
        for (int count = engine::Random::Shared().Int(1, 4); count > 0; --count)
            order.push_back(pool[static_cast<std::size_t>(Draw(pool.size()))]);
    }
    return orders;
}

std::optional<OrdersGenerator::Order> OrdersGenerator::GetOrderList() {
    if (orderArrList.empty()) return std::nullopt;
    const auto chosen = orderArrList.begin() + (GlobalData::Ins()->IsFinishGuidance() ? Draw(orderArrList.size()) : 0);
    Order order = std::move(*chosen);
    // Taken out of the working list only; orderArrListCopy keeps the order for a later batch.
    orderArrList.erase(chosen);
    return order;
}

void OrdersGenerator::ShowOrderContent(int OrderID, const Order& order) {
    // The panel's hide state listens for this event and its show state does not, so the panel
    // should be hidden when its order is sent.
    for (const engine::Handle<OrderStateControl>& panel : _orderStateControls)
        if (panel->fsmId == OrderID) panel->FireEvent(OrderStateControl::FsmEventID::ChangeToOrderShowState, order);
}

void OrdersGenerator::AddExtraCustomer(int addNum) {
    engine::Time::SetTimeScale(1);
    // More customers than the level built use every order it has: the batch counts what was added.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(addNum, 0)), orderArrListCopy.size());
    orderArrList.assign(orderArrListCopy.begin(), orderArrListCopy.begin() + static_cast<std::ptrdiff_t>(count));
    thisTimeOrderNum = static_cast<int>(count);
    HallSceneManager& level = *HallSceneManager::Ins();
    RoleGenerator& customers = *level.RoleGenerator_;
    // A single extra customer is called by the next customer to finish walking out; with nobody
    // walking out and the loop stopped, nothing would call it, so the loop starts again.
    if (addNum > 1 || (customers.Leaving() == 0 && !customers.IsGenerating())) customers.StartGenerateRoleAndOrder();
    level.OrderCanvas_->TopBar_->OnAddCustomerNum(thisTimeOrderNum);
    ModAchievement::Ins()->AddProgress(AchievementType::UseMoreGuests, 1);
    ModDailyTask::Ins()->AddProgress(DailyTaskType::AsDivineHelp, 1);
}

void OrdersGenerator::OpenAllOrdersPatience() {
    // Levels without patience stay untouched; turning it on there would start their countdown.
    // Stopping needs no such check.
    if (DataController::Ins()->GetCutLevelOutSideInfo().openPatience != 1) return;
    for (const engine::Handle<OrderStateControl>& panel : _orderStateControls) panel->IsOpenPatience = true;
}

void OrdersGenerator::StopAllOrdersPatience() {
    for (const engine::Handle<OrderStateControl>& panel : _orderStateControls) panel->IsOpenPatience = false;
}

// Picks the order in three passes. With patience open, the panel with the least patience left is
// asked first, and if no panel is running nothing is served. Next comes a panel this dish would
// complete, and last the first panel in scene order that owes it. With 4 s and 9 s left, the 4 s
// panel gets the dish if it owes it; otherwise a completing panel goes before one that owes more.
// needsRunningPatience narrows only the second pass.
std::optional<OrdersGenerator::Choice> OrdersGenerator::ChooseOrder(int dish, bool needsRunningPatience) const {
    if (GlobalData::Ins()->isOpenPatience) {
        std::map<float, OrderStateControl*> byPatience;
        // Equal patience values share a key, and try_emplace keeps the panel that comes first in
        // scene order.
        for (const engine::Handle<OrderStateControl>& panel : _orderStateControls)
            if (panel->IsRunningPatience) byPatience.try_emplace(panel->patienceValue, panel.Get());
        if (byPatience.empty()) return std::nullopt;
        OrderStateControl& closest = *byPatience.begin()->second;
        if (const std::optional<int> slot = OwedSlot(closest, dish)) return Choice{&closest, *slot};
    }
    for (const engine::Handle<OrderStateControl>& panel : _orderStateControls) {
        if (panel->CutOrderFoodIndexDict.size() != 1 || panel->CutOrderFoodIndexDict.begin()->second != dish) continue;
        if (needsRunningPatience && !panel->IsRunningPatience) continue;
        return Choice{panel.Get(), panel->CutOrderFoodIndexDict.begin()->first};
    }
    for (const engine::Handle<OrderStateControl>& panel : _orderStateControls)
        if (const std::optional<int> slot = OwedSlot(*panel, dish)) return Choice{panel.Get(), *slot};
    return std::nullopt;
}

void OrdersGenerator::Serve(const Choice& choice, int dish, engine::Vec3 animStartPos, int price) {
    // The flight ends later, when the panel may be destroyed, so the callback holds a handle and
    // tests it instead of keeping the raw pointer.
    const engine::Handle<OrderStateControl> panel(choice.panel);
    const int slot = choice.slot;
    // The icon must still be there: it stays until the landing, although the slot is no longer
    // owed. A missing one makes at() throw.
    const engine::Vec3 icon = panel->CutOrderObjDict.at(slot)->GetTransform().Position();
    HallSceneManager& level = *HallSceneManager::Ins();
    level.finishAnimCtrl->DoFinishAnim(dish, animStartPos, icon, [panel, slot] {
        if (OrderStateControl* landed = panel.Get()) landed->HideCutFinishedDish(slot);
    });
    TopBar& bar = *level.OrderCanvas_->TopBar_;
    bar.SetMainGoalCoinType(price);
    bar.SetMainGoalDishType(1);
}

void OrdersGenerator::SearchCutDishesIndex(int CutFoodIndex, engine::Vec3 animStartPos, int CutFsmId,
                                           int cutFoodSellPrice) {
    const std::optional<Choice> choice = ChooseOrder(CutFoodIndex, false);
    if (!choice) return;
    // Struck off before the flight starts, so that another dish served meanwhile cannot be matched
    // to the same slot.
    choice->panel->CutOrderFoodIndexDict.erase(choice->slot);
    Serve(*choice, CutFoodIndex, animStartPos, cutFoodSellPrice);
    Messenger::Broadcast(MessageId::FindFoodSucceed, CutFsmId);
    OnFinishOneDish();
}

// Follows the same path as SearchCutDishesIndex, but reports success through findIt, which may be
// empty, instead of a message. When no order wants the dish, findIt does not run.
void OrdersGenerator::SearchCutJuice(int CutFoodIndex, engine::Vec3 animStartPos, int cutFoodSellPrice,
                                     const std::function<void()>& findIt) {
    const std::optional<Choice> choice = ChooseOrder(CutFoodIndex, true);
    if (!choice) return;
    choice->panel->CutOrderFoodIndexDict.erase(choice->slot);
    if (findIt) findIt();
    Serve(*choice, CutFoodIndex, animStartPos, cutFoodSellPrice);
    OnFinishOneDish();
}

void OrdersGenerator::OnFinishOneDish() {
    batterControl->FillBatterCircle();
    UI::AudioManager::Ins()->SfxPlayer->Play("Audio/FoodClick");
}
