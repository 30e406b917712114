// The data rules of the game's own tables, read from the shipped assets by the game's reader. A
// broken rule is reported with the level id (or table) and the rule.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "engine/res/BuiltinResources.h"
#include "framework/DecimalText.h"
#include "support/LogCapture.h"

namespace {

// A dish by dish id: the item slots whose values make up its price, and the further slots (its
// stations) it needs. Available once every one of them is unlocked.
struct Dish {
    // Indexes into a value row; the dish's price is the sum of the entries they point to.
    std::vector<int> makeup;
    // These must be unlocked as well but add nothing to the price.
    std::vector<int> stations;
};

// What the rules expect of one restaurant. The tables are checked against these numbers, so a new
// dish, slot or level in the game has to be entered here too.
struct Restaurant {
    // The leading part of the restaurant's level ids, and the key of its rows in the tables.
    int hall;
    // Playable levels, each with three stars and so three level ids.
    int levels;
    int slots;
    std::vector<Dish> dishes;
    int valueEntries;    // entries of a value row the boards read (refill times after the slots)
    int pictureEntries;  // entries of a picture row the boards read
};

// A dish id is the position in the dish list. In restaurant 1, dish 1 is {{0, 5}, {3, 4}}: its
// price is value 0 plus value 5, and it can be served once items 0, 5, 3 and 4 are unlocked.
// Reordering a list would change which dish the order tables mean.
const std::vector<Restaurant> kRestaurants = {
    {1, 20, 9,
     {{{0}, {3, 4}}, {{0, 5}, {3, 4}}, {{0, 6}, {3, 4}}, {{0, 5, 8}, {3, 4}}, {{0, 6, 7}, {3, 4}}, {{1}, {2}}},
     9, 10},  // picture entry 9: the cake on a plate
    {2, 20, 10, {{{0}, {3, 5}}, {{1}, {4, 6}}, {{1, 8}, {4, 6}}, {{0, 9}, {3, 5}}, {{2}, {7}}}, 10, 10},
    {3, 40, 14,
     {{{0}, {5, 8}},
      {{1, 13}, {4, 9}},
      {{2}, {6}},
      {{0, 10}, {5, 8}},
      {{1, 11}, {4, 9, 13}},
      {{1, 12}, {4, 9, 13}},
      {{1, 11, 12}, {4, 9, 13}},
      {{3}, {7}}},
     18, 14},  // value entry 17: the chips fryer's refill time
    {4, 40, 15,
     {{{1}, {5, 8}},
      {{0}, {4, 7}},
      {{3}, {11, 12}},
      {{0, 13}, {4, 7, 8}},
      {{0, 14}, {4, 7, 9}},
      {{0, 13, 14}, {4, 7, 8, 9}},
      {{0, 11}, {1, 5, 8}},
      {{0, 14}, {1, 5, 8, 10}},
      {{0, 11, 14}, {1, 5, 8, 10}},
      {{2}, {6}}},
     21, 15},  // value entries 19 and 20: the egg cooker's and the cake griddle's refill times
};

// Matches the default that the save tests expect for "game_coins".
constexpr int kStartCoins = 100;         // coins of a new save
constexpr int kOrdersWithoutCount = 70;  // orders of a random level whose customer count is below 1
// Positions in a level's firstGoal, and the first element of what GetCutLvMainGoalNum returns.
constexpr int kCoinGoal = 0, kDishGoal = 1, kMoodGoal = 2;
// Values of a level's secondGoalType.
constexpr int kPatienceSideGoal = 1, kBlackFoodSideGoal = 3;
constexpr int kTimeValue = 2;  // value kind of a time in row 4 of "NumberContent"

// Restaurant 1, level 12, star 1 gives 11201. Level and star each have two digits, enough for 40
// levels and 3 stars, so ids are unique and grow in playing order.
int LevelId(int hall, int number, int star) { return hall * 10000 + number * 100 + star; }

std::string Level(int id) { return "level " + DecimalText(id); }

// Broken rules, each "where: rule (detail)".
class Findings {
public:
    // Broken rules are collected instead of ending the test, so one run lists them for the whole
    // table.
    void Fail(const std::string& where, const std::string& rule, const std::string& detail = "") {
        lines_.push_back(where + ": " + rule + (detail.empty() ? "" : " (" + detail + ")"));
    }
    void Check(bool ok, const std::string& where, const std::string& rule, const std::string& detail = "") {
        if (!ok) Fail(where, rule, detail);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// What a level's orders can give at the least, whatever the order generator draws.
struct OrderPlan {
    // Also the number of customers that a good-mood target is measured against.
    int orders = 0;
    // Dishes across the orders, counting at least one for each order of a random plan.
    int minDishes = 0;
    // Income at item level 1, the lowest prices the rules reckon with.
    std::int64_t minCoins = 0;
    std::set<int> dishes;  // dish ids dealt
};

// The dish ids of a fixed plan: orders split at "|", dish ids at ","; empty sub-pieces skipped.
std::optional<std::vector<std::vector<int>>> ParseFixedPlan(std::string_view text) {
    // "1,5|0" gives the orders {1, 5} and {0}. Empty orders are kept, so that the caller can
    // report them: "" is one empty order, and "1|" ends with one. Text that is not a decimal
    // number makes the whole plan nullopt.
    std::vector<std::vector<int>> orders;
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        // At the last order there is no further bar, and a length of npos takes the rest of the
        // text.
        std::string_view piece = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        std::vector<int>& order = orders.emplace_back();
        // The bound includes the end of the piece, so an empty piece is looked at once. After the
        // last number, from becomes size + 1 and the loop ends.
        for (std::size_t from = 0; from <= piece.size();) {
            const std::size_t comma = std::min(piece.find(',', from), piece.size());
            std::string_view number = piece.substr(from, comma - from);
            while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
            while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
            // Skips the gap in "1,,5", which reads as dishes 1 and 5.
            if (!number.empty()) {
                int dish = 0;
                auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), dish);
                // The number must use up its whole piece, so "5a" is refused. A negative number
                // parses and is left to the caller's range check.
                if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
                order.push_back(dish);
            }
            from = comma + 1;
        }
        if (bar == std::string_view::npos) return orders;
        start = bar + 1;
    }
}

// Gives the rules below the shipped tables and the arithmetic they share. The tests gather broken
// rules in Findings and report them together at the end.
class ShippedTablesTest : public progress_test::TablesFixture {
protected:
    void SetUp() override {
        // Pairs each table field with the asset of the same name, so that one loop can load them.
        for (auto [field, name] : {std::pair{&DataController::levelOrderConfig, "levelOrderConfig"},
                                   std::pair{&DataController::levelUnlockConfig, "levelUnlockConfig"},
                                   std::pair{&DataController::ItemLvPriceValueImgConfig, "ItemLvPriceValueImgConfig"},
                                   std::pair{&DataController::DailySignRewardConfig, "DailySignRewardConfig"},
                                   std::pair{&DataController::AchievementConfig, "AchievementConfig"}}) {
            tables_->*field =
                engine::res::BuiltinResources::Load<engine::res::TextAsset>(std::string("Tables/") + name).Shared();
        }
        // Captures what is logged while the tables are read. Each entry becomes a failure of the
        // running test, so a parsing complaint is not lost even if the rules themselves hold.
        testing_support::LogCapture log;
        tables_->ReadTable();
        for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
    }

    // Every level id of every restaurant, in playing order.
    template <class Visit>
    static void ForEachLevel(Visit visit) {
        // Goes through 120 levels with three stars each, 360 ids in all.
        for (const Restaurant& r : kRestaurants)
            for (int number = 1; number <= r.levels; ++number)
                for (int star = 1; star <= 3; ++star) visit(r, number, star, LevelId(r.hall, number, star));
    }

    // Each dish's price with every item at level 1, as the kitchen prices it.
    std::vector<int> LevelOnePrices(const Restaurant& r) const {
        // Row 1 holds the values at item level 1. For restaurant 1, dish 3 costs entry 0 + entry 5
        // + entry 8 of this row.
        const std::vector<int>& values = tables_->ItemLvSellPriceDict().At(r.hall).At(1);
        std::vector<int> prices;
        for (const Dish& dish : r.dishes) {
            int price = 0;
            // at() throws when the row is too short for a slot, which fails the test instead of
            // reading past the end.
            for (int slot : dish.makeup) price += values.at(static_cast<std::size_t>(slot));
            prices.push_back(price);
        }
        return prices;
    }

    // Works out the least a level can give, from its fixed plan or its random counts. Broken rules
    // go to findings; nullopt means that no usable plan could be read, and callers skip the level
    // then, as the reason is already recorded. The id must have its rows in the order tables.
    std::optional<OrderPlan> ReadPlan(const Restaurant& r, int id, Findings& findings) const {
        const std::vector<int> prices = LevelOnePrices(r);
        const int dishCount = static_cast<int>(r.dishes.size());
        const RandomLevel& random = tables_->randomLevelMap().At(id);
        // Stands before the split into fixed and random plans, so the counts row of a fixed level
        // is checked as well.
        findings.Check(static_cast<int>(random.dishes.size()) == dishCount, Level(id), "a dish count per dish kind",
                       DecimalText(random.dishes.size()) + " counts, " + DecimalText(dishCount) + " dishes");
        OrderPlan plan;
        // A load type below 1 means the fixed plan is played; from 1 on, the orders are drawn from
        // the dish counts.
        if (tables_->levelLoadTypeMap().At(id) < 1) {
            const std::string& text = tables_->constantLevelMap().At(id).OrderIndex;
            const auto orders = ParseFixedPlan(text);
            if (!orders) {
                findings.Fail(Level(id), "fixed plan of decimal dish ids", text);
                return std::nullopt;
            }
            for (const auto& order : *orders) {
                findings.Check(!order.empty(), Level(id), "fixed plan without empty orders", text);
                for (int dish : order) {
                    // Checked before the dish id is used as an index into prices.
                    if (dish < 0 || dish >= dishCount) {
                        findings.Fail(Level(id), "fixed plan uses only the restaurant's dishes", text);
                        return std::nullopt;
                    }
                    plan.dishes.insert(dish);
                    plan.minCoins += prices[static_cast<std::size_t>(dish)];
                    ++plan.minDishes;
                }
            }
            // Each order counts, even one that was reported as empty.
            plan.orders = static_cast<int>(orders->size());
            return plan;
        }
        int units = 0;
        // Bounded by both lists, since a differing length is reported above but does not end the
        // method.
        for (std::size_t dish = 0; dish < random.dishes.size() && dish < prices.size(); ++dish) {
            findings.Check(random.dishes[dish] >= 0, Level(id), "dish counts not negative");
            if (random.dishes[dish] <= 0) continue;
            units += random.dishes[dish];
            plan.dishes.insert(static_cast<int>(dish));
            // Widened before the multiplication, so the product is formed in 64 bits.
            plan.minCoins += std::int64_t{random.dishes[dish]} * prices[dish];
        }
        if (units == 0) {
            findings.Fail(Level(id), "a random plan deals at least one dish");
            return std::nullopt;
        }
        plan.orders = random.personNum >= 1 ? random.personNum : kOrdersWithoutCount;
        // Each order needs at least one dish. With 8 counted dishes and 10 orders the minimum is
        // 10 dishes, and the two extra ones are priced below at the cheapest dish of the pool.
        // With 12 dishes and 10 orders it stays at 12.
        plan.minDishes = std::max(units, plan.orders);
        if (units < plan.orders) {
            // Every further order holds at least one dish from the plan's pool.
            int cheapest = prices[static_cast<std::size_t>(*plan.dishes.begin())];
            // The pool is not empty here: units above 0 means that at least one dish was inserted.
            for (int dish : plan.dishes) cheapest = std::min(cheapest, prices[static_cast<std::size_t>(dish)]);
            plan.minCoins += std::int64_t{plan.orders - units} * cheapest;
        }
        return plan;
    }

    // The coins two wins pay at the least: all orders when nobody leaves and time is no limit,
    // else the coin goal.
    std::int64_t GuaranteedCoins(const Restaurant& r, int id) const {
        // This method only needs the numbers; the rules that call ReadPlan with their own findings
        // report the broken plans.
        Findings ignored;
        const LevelOutSide& level = tables_->LevelOutSidesMap().At(id);
        const auto plan = ReadPlan(r, id, ignored);
        // Adding up the orders is valid only if customers cannot leave and there is no time limit.
        // Otherwise a win proves no more than the coin goal, which is 0 for a level whose main
        // goal is of another kind.
        if (plan && level.openPatience != 1 && tables_->randomLevelMap().At(id).levelTime == 0) return plan->minCoins;
        return level.firstGoal[kCoinGoal];
    }

    static void ExpectNoFindings(const Findings& findings) {
        // Matching the whole list makes a failure print the collected lines together.
        EXPECT_THAT(findings.Lines(), testing::IsEmpty());
    }
};

TEST_F(ShippedTablesTest, EveryLevelIdHasItsRowsAndMatchesItsLevelAndStar) {
    Findings findings;
    std::set<int> levelIds;
    ForEachLevel([&](const Restaurant& r, int number, int star, int id) {
        levelIds.insert(id);
        const LevelOutSide* level = tables_->LevelOutSidesMap().Find(id);
        // Leaves the visitor for this id only; the remaining checks need the row.
        if (!level) return findings.Fail(Level(id), "present in levelOutSide");
        findings.Check(tables_->randomLevelMap().Contains(id) && tables_->constantLevelMap().Contains(id) &&
                           tables_->levelLoadTypeMap().Contains(id),
                       Level(id), "present in restaurant_" + DecimalText(r.hall));
        findings.Check(level->levelMainIndex == number && level->levelSecondIndex == star, Level(id),
                       "id matching its level and star",
                       DecimalText(level->levelMainIndex) + ", " + DecimalText(level->levelSecondIndex));
    });
    // The reverse direction: the loop above finds missing rows, this one finds rows for ids that
    // belong to no level, such as a level 21 in restaurant 1.
    for (const auto& [id, level] : tables_->LevelOutSidesMap())
        findings.Check(levelIds.contains(id), Level(id), "a level of its restaurant");
    for (const auto& [id, plan] : tables_->randomLevelMap())
        findings.Check(levelIds.contains(id), Level(id), "an order row of a level of its restaurant");
    findings.Check(tables_->LevelOutSidesMap().First().first == 10101, "levelOutSide", "first record is 10101");
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, EachLevelHasExactlyOneMainGoalAndSaneRewards) {
    Findings findings;
    ForEachLevel([&](const Restaurant&, int, int, int id) {
        const LevelOutSide& level = tables_->LevelOutSidesMap().At(id);
        // firstGoal has an entry per goal kind, and a kind that is not used is 0. Exactly one may
        // be set, since it decides what the level is won by.
        const auto goals = std::count_if(level.firstGoal.begin(), level.firstGoal.end(), [](int g) { return g != 0; });
        const int target = tables_->GetCutLvMainGoalNum(id)[1];
        findings.Check(goals == 1 && target > 0, Level(id), "exactly one main goal, above 0");
        findings.Check(level.secondGoalType >= 0 && level.secondGoalType <= 3, Level(id), "side goal 0 to 3");
        findings.Check(level.openPatience == 0 || level.openPatience == 1, Level(id), "patience 0 or 1");
        findings.Check(level.diamondReward > 0, Level(id), "diamond reward above 0");
        // Both goals depend on customers' patience, so a level with patience off could not
        // sensibly ask for them.
        const bool needsPatience =
            tables_->GetCutLvMainGoalNum(id)[0] == kMoodGoal || level.secondGoalType == kPatienceSideGoal;
        findings.Check(!needsPatience || level.openPatience == 1, Level(id),
                       "a good-mood goal or patience side goal only where patience is on");
    });
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, TargetsRiseByStar) {
    Findings findings;
    ForEachLevel([&](const Restaurant& r, int number, int star, int id) {
        // The first star has no predecessor to compare with.
        if (star == 1) return;
        const auto previous = tables_->GetCutLvMainGoalNum(LevelId(r.hall, number, star - 1));
        const auto goal = tables_->GetCutLvMainGoalNum(id);
        // Compares neighbouring stars of one level, for example 10102 with 10101. An equal target
        // fails too, as each star has to ask for more.
        findings.Check(goal[0] == previous[0] && goal[1] > previous[1], Level(id),
                       "the same main goal as the star before, with a higher target");
    });
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, TargetsAreReachableFromTheOrdersAtItemLevelOne) {
    Findings findings;
    ForEachLevel([&](const Restaurant& r, int, int, int id) {
        const auto plan = ReadPlan(r, id, findings);
        if (!plan) return;
        const auto [goal, target] = tables_->GetCutLvMainGoalNum(id);
        // Each goal is measured in its own unit: coins against the least income, dishes against
        // the least number of dishes, and good moods against the number of orders.
        const std::int64_t reachable = goal == kCoinGoal ? plan->minCoins : goal == kDishGoal ? plan->minDishes : plan->orders;
        // Since the reachable side is a minimum, a target that passes can be met whatever orders a
        // random level draws.
        findings.Check(target <= reachable, Level(id), "target reachable from the level's orders at item level 1",
                       DecimalText(target) + " > " + DecimalText(reachable));
    });
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, LevelsDealOnlyDishesTheirUnlockRowMakesAvailable) {
    Findings findings;
    ForEachLevel([&](const Restaurant& r, int, int, int id) {
        const auto plan = ReadPlan(r, id, findings);
        if (!plan) return;
        // A level is first played with the frontier just below it: the least row it ever gets.
        globalData_->MaxUnlockLevelIndex(id - 1);
        // Read after the frontier is set just above, because the row returned depends on the
        // player's highest unlocked level as well as on the id.
        const std::vector<int>& flags = tables_->GetCutUnlockObjSeqArr(r.hall, id);
        for (int dish : plan->dishes) {
            const Dish& needs = r.dishes[static_cast<std::size_t>(dish)];
            // Ingredients and stations are both needed: a dish whose price parts are unlocked
            // still cannot be made without its station.
            for (const auto* slots : {&needs.makeup, &needs.stations})
                for (int slot : *slots)
                    findings.Check(slot < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(slot)] == 1,
                                   Level(id), "dishes available in the restaurant's unlock row",
                                   "dish " + DecimalText(dish) + " needs item " + DecimalText(slot));
        }
    });
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, UnlockFlagsAreZeroOrOneAndNeverLockAgain) {
    Findings findings;
    for (const Restaurant& r : kRestaurants) {
        const std::string where = "levelUnlockConfig/restaurant_" + DecimalText(r.hall);
        const auto& rows = tables_->ItemUnlockSeqDict().At(r.hall);
        // For restaurant 2 this is 20101.
        findings.Check(rows.First().first == LevelId(r.hall, 1, 1), where, "first key is the restaurant's first level");
        findings.Check(tables_->GetCutHallItemLvArrLength(r.hall) == r.slots, where, "one flag per item slot");
        // Starts from all slots locked, so the first row may unlock items but breaks no monotone
        // rule.
        std::vector<int> before(static_cast<std::size_t>(r.slots), 0);
        int previousKey = 0;
        // The order of iteration matters here: each row is compared with the one before it, and
        // ascending keys make that the order of play.
        for (const auto& [key, flags] : rows) {
            findings.Check(key > previousKey, Level(key), "unlock keys ascending");
            findings.Check(static_cast<int>(flags.size()) == r.slots, Level(key), "one flag per item slot");
            // The bound covers both lists, as a row of the wrong length was reported just above
            // and is still walked.
            for (std::size_t slot = 0; slot < flags.size() && slot < before.size(); ++slot) {
                findings.Check(flags[slot] == 0 || flags[slot] == 1, Level(key), "unlock flags 0 or 1");
                // A flag of 1 followed by 0 in a later row would take an item away from the player
                // again.
                findings.Check(flags[slot] >= before[slot], Level(key), "unlock flags monotone",
                               "item " + DecimalText(slot));
                before[slot] = flags[slot];
            }
            previousKey = key;
        }
    }
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, ItemTablesCoverWhatTheBoardsRead) {
    Findings findings;
    for (const Restaurant& r : kRestaurants) {
        const std::string hall = DecimalText(r.hall);
        const auto& prices = tables_->ItemUpgradePriceDict().At(r.hall);
        const auto& pictures = tables_->ItemImgShowDict().At(r.hall);
        const auto& values = tables_->ItemLvSellPriceDict().At(r.hall);
        // Rows 2 and 3 are the levels an item can be raised to. Items start at level 1, so no
        // price is asked for row 1.
        for (int row : {2, 3}) {
            const std::vector<int>* price = prices.Find(row);
            // The pointer and the length are tested first, so the minimum is never taken from a
            // missing or empty row.
            findings.Check(price && static_cast<int>(price->size()) >= r.slots &&
                               *std::min_element(price->begin(), price->end()) > 0,
                           "PriceShow_" + hall + " row " + DecimalText(row), "a price above 0 per item slot");
        }
        for (int level = 1; level <= 3; ++level) {
            const auto* names = pictures.Find(level);
            // May be longer than needed; an empty name anywhere in the row still fails.
            findings.Check(names && static_cast<int>(names->size()) >= r.pictureEntries &&
                               std::none_of(names->begin(), names->end(), [](const std::string& n) { return n.empty(); }),
                           "PictureShow_" + hall + " row " + DecimalText(level), "a sprite name per entry read");
        }
        // Rows 1 to 3 belong to the item levels, and row 4 gives the kind of each value.
        for (int row = 1; row <= 4; ++row) {
            const std::vector<int>* cells = values.Find(row);
            findings.Check(cells && static_cast<int>(cells->size()) >= r.valueEntries,
                           "NumberContent_" + hall + " row " + DecimalText(row), "a value per entry read");
        }
        const std::vector<int>& kinds = values.At(4);
        // Only the item slots have a kind to check; entries after them, such as refill times, are
        // left out.
        for (int slot = 0; slot < r.slots && slot < static_cast<int>(kinds.size()); ++slot)
            findings.Check(kinds[static_cast<std::size_t>(slot)] >= 1 && kinds[static_cast<std::size_t>(slot)] <= 3,
                           "NumberContent_" + hall + " row 4", "value kinds 1, 2 or 3", "item " + DecimalText(slot));
        const std::vector<int>* combo = tables_->comboRewardDict().Find(r.hall);
        findings.Check(combo && *std::min_element(combo->begin(), combo->end()) > 0, "combo_reward " + hall,
                       "three combo rewards above 0");
    }
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, AchievementAndTaskTargetsRiseByTier) {
    Findings findings;
    for (int type = 1; type <= 15; ++type) {
        const std::string where = "Achievement type " + DecimalText(type);
        const UI::AchievementData* data = tables_->AchievementDict().Find(type);
        // Find gives null for a missing type. The loop reports it and goes on, so the other types
        // are still checked.
        if (!data) {
            findings.Fail(where, "present");
            continue;
        }
        // Strictly rising, so equal targets for two tiers fail: 10, 20, 20 is reported.
        findings.Check(data->Target[0] > 0 && data->Target[0] < data->Target[1] && data->Target[1] < data->Target[2],
                       where, "targets above 0 and rising by tier");
        findings.Check(*std::min_element(data->reward.begin(), data->reward.end()) > 0, where, "rewards above 0");
        findings.Check(!data->Content[1].empty(), where, "a description key");
    }
    for (int type = 1; type <= 7; ++type) {
        const std::string where = "DailyTask type " + DecimalText(type);
        const UI::DailyTaskData* data = tables_->DailyTaskDict().Find(type);
        if (!data) {
            findings.Fail(where, "present");
            continue;
        }
        // The same rule for the three difficulties of a daily task.
        findings.Check(data->Target[0] > 0 && data->Target[0] < data->Target[1] && data->Target[1] < data->Target[2],
                       where, "targets above 0 and rising by difficulty");
        findings.Check(data->reward > 0, where, "reward above 0");
        findings.Check(!data->Content[1].empty() && !data->Name[1].empty(), where, "description and name keys");
    }
    for (int day = 1; day <= 7; ++day) {
        const int* diamonds = tables_->DailyRewardDict().Find(day);
        // A missing day and a day with no diamonds are reported alike.
        findings.Check(diamonds && *diamonds > 0, "Daily day " + DecimalText(day), "diamonds above 0");
    }
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, BoostersAndLessonsFindTheirLevels) {
    Findings findings;
    const auto& levels = tables_->LevelOutSidesMap();
    // The toggle panel's super cooker, double income and quick cook; the candy and the dessert.
    for (int id : {11201, 11901, 20401}) findings.Check(levels.Contains(id), Level(id), "booster unlock level present");
    // Membership is tested before the row is read, so a missing level is reported as a finding.
    for (int id : {10501, 11301})
        findings.Check(levels.Contains(id) && levels.At(id).openPatience == 1, Level(id),
                       "patience on where a patience booster unlocks");
    // Level ids grow in playing order, so "before" is "below".
    for (const auto& [id, level] : levels) {
        // Reads as "if the side goal is burnt food, the id is at least 11201". Levels with another
        // side goal pass through the first half.
        findings.Check(level.secondGoalType != kBlackFoodSideGoal || id >= 11201, Level(id),
                       "no burnt-food side goal before the super cooker");
        findings.Check(level.secondGoalType != kPatienceSideGoal || id >= 10501, Level(id),
                       "no patience side goal before the magic candy");
    }
    findings.Check(tables_->randomLevelMap().At(10901).levelTime > 0, Level(10901), "the time-mode lesson's level is timed");
    findings.Check(tables_->GetCutLvMainGoalNum(11001)[0] == kMoodGoal, Level(11001),
                   "the good-mood lesson's level has a good-mood goal");
    ExpectNoFindings(findings);
}

TEST_F(ShippedTablesTest, TheFirstRunTutorialCanBePlayed) {
    const Restaurant& first = kRestaurants[0];
    // Asserted, because the rest of the test reads the level's fixed plan.
    ASSERT_LT(tables_->levelLoadTypeMap().At(10101), 1) << "level 10101: a fixed plan";
    const auto orders = ParseFixedPlan(tables_->constantLevelMap().At(10101).OrderIndex);
    ASSERT_TRUE(orders);
    // The exact ids in this sequence: dish 1 is made from items 0 and 5, and dish 5 from item 1.
    EXPECT_THAT(orders->front(), testing::ElementsAre(1, 5)) << "level 10101: first order a cake with maple and a juice";
    EXPECT_EQ(tables_->LevelOutSidesMap().At(10101).openPatience, 0) << "level 10101: no patience in the tutorial";

    // Item slot 3, a station that dishes 0 to 4 of the first restaurant need.
    constexpr int kGriddle = 3;
    // The number is a duration only because row 4 marks the slot as a time, which the next check
    // confirms.
    EXPECT_LE(tables_->GetCutItemLvSellPrice(1, 1)[kGriddle], 5) << "level 10101: the level-1 griddle cooks in 5 s";
    EXPECT_EQ(tables_->GetCutItemLvSellPrice(1, 4)[kGriddle], kTimeValue) << "the griddle's value is a time";

    // Starting coins plus the least that levels 10101 and 10201 pay, so the upgrade does not hinge
    // on a good run.
    const std::int64_t coins = kStartCoins + GuaranteedCoins(first, 10101) + GuaranteedCoins(first, 10201);
    EXPECT_GE(coins, tables_->GetNextLvPrice(1, 1, kGriddle)) << "level 10201: the griddle upgrade affordable after two wins";
    // Having the coins is not enough: the item must also be unlocked in the row for this level.
    EXPECT_EQ(tables_->GetHallItemUnlockSeqArr(1, 10201)[kGriddle], 1) << "level 10201: the griddle on sale";
}

}  // namespace
