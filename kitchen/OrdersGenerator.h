#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"
#include "kitchen/BatterControl.h"
#include "kitchen/OrderStateControl.h"

// The level's orders: built at set-up, either from the level's fixed text or at random from its dish
// counts, handed out one per customer, and refilled for extra customers. It also starts the level's
// order panels, switches their patience for the tutorial, and finds the order a served dish goes to.
class OrdersGenerator : public engine::Behaviour {
public:
    using Order = OrderStateControl::Order;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    engine::Handle<BatterControl> batterControl;  // set in the scene

    std::vector<Order> orderArrList;                                     // not yet handed out
    std::vector<Order> orderArrListCopy;                                 // as built
    int thisTimeOrderNum = 0;                                            // orders of the current batch
    int cutOrderNum = 0;                                                 // orders wanted for a random level
    std::vector<engine::Handle<OrderStateControl>> _orderStateControls;  // in scene order
    int cutActiveOrderCount = 0;                                         // panels showing an order
    int cutShowedOrderCount = 0;                                         // orders shown in the current batch
    static constexpr int timeLevelConstsNum = 70;

    int ThisTimeOrderNum() const { return thisTimeOrderNum; }

    // Step 7 of the level's set-up: the orders, then the panels below this object.
    void OnInit();
    void LoadLevel(int levelIndex);
    // "0,1|2|1,1,3" → [0, 1], [2], [1, 1, 3]; every piece is an order, an empty one too. A dish id
    // that is no integer is logged and skipped.
    std::vector<Order> BuildConstantLevelList(const std::string& text);
    // Entry i of dishes: how many units of dish i the level deals out.
    std::vector<Order> BuildOrderList(const std::vector<int>& dishes);
    std::vector<Order> DishNumMax(const std::vector<int>& dishes);
    std::vector<Order> DishNumMin(const std::vector<int>& dishes);
    // The next customer's order (the first one until the tutorial is finished, then a random one);
    // none when the list is empty.
    std::optional<Order> GetOrderList();
    bool HasOrder() const { return !orderArrList.empty(); }
    // Hands the order to the panels whose fsmId is OrderID.
    void ShowOrderContent(int OrderID, const Order& order);
    // A new batch of the level's first addNum orders.
    void AddExtraCustomer(int addNum);
    void OpenAllOrdersPatience();
    void StopAllOrdersPatience();

    // Serves a station's dish to the order that needs it most; the station hears FindFoodSucceed.
    void SearchCutDishesIndex(int CutFoodIndex, engine::Vec3 animStartPos, int CutFsmId, int cutFoodSellPrice);
    // The same for drinks, chips and cakes: findIt runs at once when the dish is served.
    void SearchCutJuice(int CutFoodIndex, engine::Vec3 animStartPos, int cutFoodSellPrice,
                        const std::function<void()>& findIt);
    void OnFinishOneDish();

private:
    struct Choice {
        OrderStateControl* panel;
        int slot;
    };
    std::optional<Choice> ChooseOrder(int dish, bool needsRunningPatience) const;
    void Serve(const Choice& choice, int dish, engine::Vec3 animStartPos, int price);
    static std::vector<int> DishPool(const std::vector<int>& dishes);

    int loadingLevel_ = 0;
};

FK_TYPE_NAME(OrdersGenerator, "OrdersGenerator")
