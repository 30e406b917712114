#!/usr/bin/env python3
"""Generates the game's configuration tables from the design plan below.

Writes the five table assets under assets/Tables/ and tools/table_texts.json (the English and
Simplified-Chinese texts of the localization keys the tables name). Every data rule the game
relies on is checked on the generated JSON before anything is written; a broken rule stops the
run with the level id (or table) and the rule. The output is deterministic: a fixed seed, a
random source per level id, and no iteration over unordered containers.

    python3 tools/gen_tables.py          write the assets
    python3 tools/gen_tables.py --check  verify that the committed assets are up to date
"""

import json
import math
import random
import sys
from pathlib import Path

from generated_files import write_or_check

SEED = 20240611
ROOT = Path(__file__).resolve().parent.parent
TABLE_DIR = ROOT / "assets" / "Tables"
TEXTS_FILE = ROOT / "tools" / "table_texts.json"

# Value kinds of an item slot, as the upgrade dialog shows them (row 4 of "NumberContent").
COUNT, TIME, VALUE = 1, 2, 3
# Main goals (index into a level's goal cells) and side goals.
COINS, DISHES, GOOD_MOOD = 0, 1, 2
PATIENCE, RUBBISH, BLACK_FOOD = 1, 2, 3

STARS = (1, 2, 3)
START_COINS = 100            # the player's coins on a new save
ORDERS_OF_TIMED_LEVEL = 70   # orders the kitchen deals when a level names no customer count
MIN_SECONDS_PER_DISH = 4     # no timed target may ask for a faster pace than this

# Level ids at which the kitchen offers each booster; the tables introduce the matching
# mechanics no earlier, so a booster is never missing when its problem first appears.
BOOSTER_UNLOCK = {
    "super cooker": 11201,   # guards against burnt food
    "double income": 11901,
    "quick cook": 20401,
    "magic candy": 10501,    # refills patience
    "magic dessert": 11301,  # refills patience
}
SIDE_GOAL_GUARD = {BLACK_FOOD: "super cooker", PATIENCE: "magic candy"}
PATIENCE_BOOSTERS = ("magic candy", "magic dessert")

# Levels whose lessons need a particular kind of level.
TIME_MODE_LESSON_LEVEL = 10901
GOOD_MOOD_LESSON_LEVEL = 11001

# Fractions of what a level's orders can give that its targets ask for, by star.
COIN_SHARE = (0.6, 0.7, 0.8)
DISH_SHARE = (0.6, 0.7, 0.8)
MOOD_SHARE = (0.4, 0.5, 0.6)
TIMED_PACE = (9, 8, 7)       # seconds per dish a timed target assumes, by star ...
TIMED_PACE_GAIN = 0.25       # ... and how much faster by a restaurant's last level
TIMED_PRICE_SHARE = 0.9
LEVEL_UPGRADE = (1.0, 1.25, 1.5)  # an item's price or worth at item levels 1 to 3

DAILY_DIAMONDS = (5, 10, 15, 20, 25, 30, 50)

# The plan of each restaurant.
# "slots": one per item slot, (column name, what it is, value kind, values at item levels 1 to
#   3, or a worth at level 1 that LEVEL_UPGRADE raises). A slot's own value column holds its
#   worth in coins, its time in seconds or its count; griddles and drink machines read their
#   time from their own slot's column.
# "extra_columns": value columns after the slots, for the boards that read fixed columns;
#   "reserved" columns only pad the row up to those.
# "dishes": by dish id, (name, item slots whose worth makes up its price, as the kitchen prices
#   it; further slots it needs: its stations and buttons). A dish is available once all of
#   them are unlocked.
# "intro": level number -> dishes it introduces; the unlock table follows from it, and such a
#   level's first star plays a fixed plan that shows the new dishes off.
# "timed": level number -> seconds; every other level counts customers.
# "side_goals": level number -> side goal of all three stars.
RESTAURANTS = {
    1: {
        "levels": 20,
        "slots": [
            ("cake", "cake batter", VALUE, 8),
            ("drink", "juice", VALUE, 5),
            ("drinkMachine", "juice machine: fill time", TIME, (6, 5, 4)),
            ("griddle", "griddles: cooking time", TIME, (5, 4, 3)),
            ("plate", "plates", COUNT, (2, 3, 4)),
            ("maple", "maple syrup", VALUE, 4),
            ("mayonnaise", "mayonnaise", VALUE, 4),
            ("strawberryJam", "strawberry jam", VALUE, 6),
            ("cheese", "cheese", VALUE, 6),
        ],
        "station_slots": (2, 3, 4),
        "extra_columns": [],
        "extra_pictures": [("plateCake", "Hall1_PlateCake")],
        "dishes": [
            ("plain cake", [0], [3, 4]),
            ("cake with maple", [0, 5], [3, 4]),
            ("cake with mayonnaise", [0, 6], [3, 4]),
            ("cake with maple and cheese", [0, 5, 8], [3, 4]),
            ("cake with mayonnaise and strawberry jam", [0, 6, 7], [3, 4]),
            ("juice", [1], [2]),
        ],
        "intro": {1: [0, 1, 5], 3: [2], 6: [3], 11: [4]},
        "customers": (5, 14),
        "extra_dish_ratio": (0.25, 0.6),
        "timed": {9: 90, 14: 100, 18: 110},
        "patience_from": 5,
        "dish_goal": {4, 7, 14, 19},
        "good_mood": {10, 16},
        "side_goals": {12: BLACK_FOOD, 13: PATIENCE, 15: RUBBISH, 17: BLACK_FOOD, 20: PATIENCE},
        # The first-run tutorial serves a cake with maple and a juice to the first customer.
        "fixed_plans": {(1, 1): [[1, 5], [0], [1], [5]]},
        "combo": (5, 8, 12),
        "diamonds": 2,
        "upgrade_cost": ((100, 250), (150, 350)),  # (ingredient, station) to levels 2 and 3
    },
    2: {
        "levels": 20,
        "slots": [
            ("bun", "steamed bun", VALUE, 10),
            ("noodles", "noodles", VALUE, 12),
            ("tea", "tea", VALUE, 6),
            ("griddleLine2", "bun steamers: cooking time", TIME, (6, 5, 4)),
            ("griddleLine1", "noodle pots: cooking time", TIME, (6, 5, 4)),
            ("trayLine2", "bun trays", COUNT, (1, 2, 3)),
            ("trayLine1", "noodle bowls", COUNT, (1, 2, 3)),
            ("drinkMachine", "tea urn: fill time", TIME, (7, 6, 5)),
            ("peppers", "peppers", VALUE, 5),
            ("sweetBean", "sweet bean sauce", VALUE, 5),
        ],
        "station_slots": (3, 4, 5, 6, 7),
        "extra_columns": [],
        "extra_pictures": [],
        "dishes": [
            ("steamed bun", [0], [3, 5]),
            ("noodles", [1], [4, 6]),
            ("noodles with peppers", [1, 8], [4, 6]),
            ("bun with sweet bean sauce", [0, 9], [3, 5]),
            ("tea", [2], [7]),
        ],
        "intro": {1: [1, 4], 3: [2], 6: [0], 10: [3]},
        "customers": (7, 16),
        "extra_dish_ratio": (0.3, 0.65),
        "timed": {4: 100, 8: 100, 13: 110, 17: 120},
        "patience_from": 1,
        "dish_goal": {3, 9, 15},
        "good_mood": {5, 12, 19},
        "side_goals": {2: RUBBISH, 6: PATIENCE, 7: BLACK_FOOD, 10: RUBBISH, 11: PATIENCE,
                       14: BLACK_FOOD, 16: RUBBISH, 18: PATIENCE, 20: BLACK_FOOD},
        "fixed_plans": {},
        "combo": (8, 12, 16),
        "diamonds": 3,
        "upgrade_cost": ((200, 500), (300, 700)),
    },
    3: {
        "levels": 40,
        "slots": [
            ("sausage", "sausage", VALUE, 12),
            ("basaFish", "basa fish", VALUE, 14),
            ("chips", "chips", VALUE, 8),
            ("lemonade", "lemonade", VALUE, 6),
            ("griddleLine2", "fish grills: cooking time", TIME, (6, 5, 4)),
            ("griddleLine1", "sausage grills: cooking time", TIME, (6, 5, 4)),
            ("chipsCooker", "chips fryer: portions", COUNT, (1, 2, 3)),
            ("drinkMachine", "lemonade machine: fill time", TIME, (7, 6, 5)),
            ("trayLine1", "hot dog trays", COUNT, (1, 2, 3)),
            ("trayLine2", "fish trays", COUNT, (1, 2, 3)),
            ("mustard", "mustard", VALUE, 5),
            ("soySauce", "soy sauce", VALUE, 5),
            ("lemon", "lemon", VALUE, 5),
            ("lettuce", "lettuce", VALUE, 4),
        ],
        "station_slots": (4, 5, 6, 7, 8, 9),
        # The board reads the fryer's refill time in column 17 at the fryer's level.
        "extra_columns": [("reserved14", None), ("reserved15", None), ("reserved16", None),
                          ("chipsRefillTime", (8, 7, 6))],
        "extra_pictures": [],
        "dishes": [
            ("hot dog", [0], [5, 8]),
            ("fish with lettuce", [1, 13], [4, 9]),
            ("chips", [2], [6]),
            ("hot dog with mustard", [0, 10], [5, 8]),
            ("fish with soy sauce", [1, 11], [4, 9, 13]),
            ("fish with lemon", [1, 12], [4, 9, 13]),
            ("fish with soy sauce and lemon", [1, 11, 12], [4, 9, 13]),
            ("lemonade", [3], [7]),
        ],
        "intro": {1: [0, 7], 2: [3], 4: [2], 7: [1], 11: [4], 16: [5], 22: [6]},
        "customers": (8, 20),
        "extra_dish_ratio": (0.35, 0.75),
        "timed": {3: 100, 9: 110, 15: 110, 21: 120, 27: 120, 33: 130, 38: 130},
        "patience_from": 1,
        "dish_goal": {5, 12, 18, 24, 30, 36},
        "good_mood": {6, 14, 20, 26, 32, 39},
        "side_goals": {2: RUBBISH, 5: PATIENCE, 8: BLACK_FOOD, 10: RUBBISH, 13: PATIENCE,
                       17: BLACK_FOOD, 19: RUBBISH, 23: PATIENCE, 25: BLACK_FOOD, 28: RUBBISH,
                       31: PATIENCE, 34: BLACK_FOOD, 37: RUBBISH, 40: PATIENCE},
        "fixed_plans": {},
        "combo": (10, 15, 20),
        "diamonds": 4,
        "upgrade_cost": ((300, 750), (450, 1050)),
    },
    4: {
        "levels": 40,
        "slots": [
            ("noodles", "noodles", VALUE, 15),
            ("steak", "steak", VALUE, 18),
            ("icedTea", "iced tea", VALUE, 7),
            ("cake", "cake", VALUE, 12),
            ("griddleLine2", "noodle woks: cooking time", TIME, (7, 6, 5)),
            ("griddleLine1", "steak grills: cooking time", TIME, (7, 6, 5)),
            ("drinkMachine", "iced tea machine: fill time", TIME, (7, 6, 5)),
            ("trayLine2", "noodle bowls", COUNT, (1, 2, 3)),
            ("trayLine1", "steak plates and egg cooker", COUNT, (1, 2, 3)),
            ("blackPepper", "black pepper", VALUE, 6),
            ("broccoli", "broccoli", VALUE, 6),
            ("tomato", "tomato; also sets the cake griddle's batch", VALUE, 6),
            ("cakeCounter", "cake counter", COUNT, (1, 2, 3)),
            ("egg", "fried egg", VALUE, 7),
            ("houseSauce", "house sauce", VALUE, 6),
        ],
        "station_slots": (4, 5, 6, 7, 8, 12),
        # The board reads the egg cooker's refill time in column 19 (at slot 8's level) and the
        # cake griddle's in column 20 (at slot 11's level).
        "extra_columns": [("reserved15", None), ("reserved16", None), ("reserved17", None),
                          ("reserved18", None), ("eggRefillTime", (8, 7, 6)),
                          ("cakeRefillTime", (9, 8, 7))],
        "extra_pictures": [],
        "dishes": [
            ("steak", [1], [5, 8]),
            ("noodles", [0], [4, 7]),
            ("cake", [3], [11, 12]),
            ("noodles with egg", [0, 13], [4, 7, 8]),
            ("noodles with black pepper", [0, 14], [4, 7, 9]),
            ("noodles with black pepper and egg", [0, 13, 14], [4, 7, 8, 9]),
            ("steak with tomato", [0, 11], [1, 5, 8]),
            ("steak with broccoli", [0, 14], [1, 5, 8, 10]),
            ("steak with tomato and broccoli", [0, 11, 14], [1, 5, 8, 10]),
            ("iced tea", [2], [6]),
        ],
        "intro": {1: [0, 9], 2: [6], 4: [1], 6: [2], 9: [4], 13: [3], 17: [7], 22: [5], 28: [8]},
        "customers": (9, 22),
        "extra_dish_ratio": (0.4, 0.8),
        "timed": {5: 110, 11: 120, 16: 120, 23: 130, 29: 130, 35: 140, 39: 140},
        "patience_from": 1,
        "dish_goal": {3, 10, 19, 26, 33, 38},
        "good_mood": {7, 14, 21, 27, 34, 40},
        "side_goals": {2: RUBBISH, 5: PATIENCE, 8: BLACK_FOOD, 11: RUBBISH, 12: PATIENCE,
                       15: BLACK_FOOD, 18: RUBBISH, 20: PATIENCE, 24: BLACK_FOOD, 25: RUBBISH,
                       30: PATIENCE, 31: BLACK_FOOD, 36: RUBBISH, 37: PATIENCE},
        "fixed_plans": {},
        "combo": (12, 18, 25),
        "diamonds": 5,
        "upgrade_cost": ((400, 1000), (600, 1400)),
    },
}

# Board facts the tables must serve: (restaurant, slot whose level selects the row, column).
COOKER_COLUMNS = [(3, 6, 17), (4, 8, 19), (4, 11, 20)]
TUTORIAL = {"restaurant": 1, "first_order": [1, 5], "griddle_slot": 3, "max_cook_seconds": 5,
            "upgrade_slot": 3, "first_wins": (10101, 10201)}
CAKE_PICTURE_ENTRY = 9  # restaurant 1's plate cake picture, read per cake level

# (type, designer label, targets of tiers 1 to 3, diamonds of tiers 1 to 3, description key)
ACHIEVEMENTS = [
    (1, "Three-serve combos", (10, 50, 200), (5, 10, 20), "Get3combos0times"),
    (2, "Four-serve combos", (5, 30, 120), (5, 10, 25), "Gain4combos0times"),
    (3, "Five-serve combos", (3, 20, 80), (10, 15, 30), "Get5combos0times"),
    (4, "Guests served", (50, 300, 1000), (5, 10, 20), "Serving0guests"),
    (5, "Days played", (3, 7, 30), (5, 10, 30), "Play0days"),
    (6, "Happy guests", (10, 50, 200), (5, 10, 20), "likes"),
    (7, "Dishes served", (100, 500, 2000), (5, 10, 20), "Give0dishes"),
    (8, "Super cooker used", (1, 5, 20), (5, 10, 20), "UseSuperKitchenware0times"),
    (9, "Double income used", (1, 5, 20), (5, 10, 20), "Usedoubleincome0times"),
    (10, "Quick cook used", (1, 5, 20), (5, 10, 20), "UseInstantCooking0times"),
    (11, "More guests used", (1, 5, 20), (5, 10, 20), "Usemoreguests0times"),
    (12, "More time used", (1, 5, 20), (5, 10, 20), "Usemoretime0times"),
    (13, "Extra chance used", (1, 5, 20), (5, 10, 20), "Useextraopportunities0times"),
    (14, "Magic candy used", (1, 5, 20), (5, 10, 20), "Usemagiccandy0times"),
    (15, "Magic dessert used", (1, 5, 20), (5, 10, 20), "Usemagiccake0times"),
]

# (type, designer labels of description and name, targets of difficulties 0 to 2, diamonds,
#  description key, name key)
DAILY_TASKS = [
    (1, ("Win levels", "Straight through"), (2, 4, 6), 10, "Completethelevel",
     "Pass_immediately"),
    (2, ("Spend coins on upgrades", "A little spending"), (100, 300, 600), 10,
     "Costgoldcoinstoupgradeitems", "Spend_a_little_money"),
    (3, ("Happy guests", "Endless praise"), (5, 10, 20), 10, "likes", "Praise_constantly"),
    (4, ("Earn coins", "Full pocket"), (200, 500, 1000), 10, "Getgoldcoins", "Full_pocket"),
    (5, ("Use boosters", "Divine help"), (1, 3, 5), 10, "Useitems", "As_divine_help"),
    (6, ("Serve dishes", "Hearty dishes"), (20, 50, 100), 10, "Providedishes",
     "Hearty_dishes"),
    (7, ("Watch videos", "Big haul"), (1, 2, 3), 10, "Watchvideos", "Gain_a_lot"),
]

# English and Simplified-Chinese texts of every key the tables name; {0} is the target.
TEXTS = {
    "Get3combos0times": ("Get a 3-serve combo {0} times", "达成3连击{0}次"),
    "Gain4combos0times": ("Get a 4-serve combo {0} times", "达成4连击{0}次"),
    "Get5combos0times": ("Get a 5-serve combo {0} times", "达成5连击{0}次"),
    "Serving0guests": ("Serve {0} guests", "接待{0}位客人"),
    "Play0days": ("Claim the daily bonus on {0} days", "领取{0}天每日奖励"),
    "likes": ("Get {0} likes from happy guests", "获得{0}个好评"),
    "Give0dishes": ("Serve {0} dishes", "送出{0}份菜品"),
    "UseSuperKitchenware0times": ("Use the Super Cooker {0} times",
                                  "使用超级厨具{0}次"),
    "Usedoubleincome0times": ("Use Double Income {0} times", "使用双倍收入{0}次"),
    "UseInstantCooking0times": ("Use Quick Cook {0} times", "使用快速烹饪{0}次"),
    "Usemoreguests0times": ("Use More Guests {0} times", "使用更多客人{0}次"),
    "Usemoretime0times": ("Use More Time {0} times", "使用更多时间{0}次"),
    "Useextraopportunities0times": ("Use Extra Chance {0} times", "使用额外机会{0}次"),
    "Usemagiccandy0times": ("Use Magic Candy {0} times", "使用魔法糖果{0}次"),
    "Usemagiccake0times": ("Use Magic Dessert {0} times", "使用魔法甜点{0}次"),
    "Completethelevel": ("Win {0} levels", "通过{0}个关卡"),
    "Costgoldcoinstoupgradeitems": ("Spend {0} coins upgrading items", "花费{0}金币升级物品"),
    "Getgoldcoins": ("Earn {0} coins", "获得{0}金币"),
    "Useitems": ("Use {0} boosters", "使用{0}个道具"),
    "Providedishes": ("Serve {0} dishes", "提供{0}份菜品"),
    "Watchvideos": ("Watch {0} videos", "观看{0}次视频"),
    "Pass_immediately": ("Straight Through", "一路通关"),
    "Spend_a_little_money": ("A Little Spending", "小小花费"),
    "Praise_constantly": ("Endless Praise", "好评不断"),
    "Full_pocket": ("Full Pocket", "钱包鼓鼓"),
    "As_divine_help": ("Divine Help", "如有神助"),
    "Hearty_dishes": ("Hearty Dishes", "丰盛菜肴"),
    "Gain_a_lot": ("Big Haul", "收获满满"),
}


class RuleError(Exception):
    """A data rule that the generated tables break."""


# ---------------------------------------------------------------------------------------------
# Small helpers


def level_id(hall, number, star):
    return hall * 10000 + number * 100 + star


def progress(plan, number):
    """0 at a restaurant's first level, 1 at its last."""
    return (number - 1) / (plan["levels"] - 1)


def interpolate(pair, t):
    return pair[0] + (pair[1] - pair[0]) * t


def floor_to(value, step):
    return max(step, int(value // step) * step)


def slot_values(slot):
    values = slot[3]
    if isinstance(values, tuple):
        return list(values)
    return [round(values * factor) for factor in LEVEL_UPGRADE]


def introduced_at(plan, number):
    """Dish ids available at a level number, in the order they were introduced."""
    dishes = []
    for intro_level in sorted(plan["intro"]):
        if intro_level <= number:
            dishes.extend(plan["intro"][intro_level])
    return dishes


def dish_needs(plan, dish):
    _, makeup, stations = plan["dishes"][dish]
    return sorted(set(makeup) | set(stations))


def weighted_pick(rng, items, weights):
    point = rng.random() * sum(weights)
    for item, weight in zip(items, weights):
        point -= weight
        if point < 0:
            return item
    return items[-1]


def dish_weights(plan, number, dishes):
    """The newest dishes are ordered most, so each level shows off what it brought."""
    intro_levels = [n for n in sorted(plan["intro"]) if n <= number]
    recency = {}
    for age, intro_level in enumerate(reversed(intro_levels)):
        for dish in plan["intro"][intro_level]:
            recency[dish] = max(1, 3 - age)
    return [recency[dish] for dish in dishes]


# ---------------------------------------------------------------------------------------------
# Level generation


def plan_orders(plan, number, star, rng):
    """The orders of one level id: (level time, customers, dish counts, fixed orders or None)."""
    dish_count = len(plan["dishes"])
    fixed = plan["fixed_plans"].get((number, star))
    if fixed is not None:
        return 0, len(fixed), count_dishes(fixed, dish_count), fixed
    available = introduced_at(plan, number)
    weights = dish_weights(plan, number, available)
    ratio = interpolate(plan["extra_dish_ratio"], progress(plan, number))
    timed = plan["timed"].get(number, 0)
    if timed:
        customers = 0
        units = ORDERS_OF_TIMED_LEVEL + round(ORDERS_OF_TIMED_LEVEL * ratio)
    else:
        customers = round(interpolate(plan["customers"], progress(plan, number))) + 2 * (star - 1)
        units = customers + max(1, round(customers * ratio))
    if star == 1 and number in plan["intro"] and not timed:
        orders = fixed_intro_orders(plan, number, customers, ratio, available, weights, rng)
        return 0, customers, count_dishes(orders, dish_count), orders
    counts = [0] * dish_count
    newest = plan["intro"][max(n for n in plan["intro"] if n <= number)]
    for dish in newest:
        counts[dish] += 1
    for _ in range(units - len(newest)):
        counts[weighted_pick(rng, available, weights)] += 1
    return timed, customers, counts, None


def fixed_intro_orders(plan, number, customers, ratio, available, weights, rng):
    """A level that introduces dishes has a fixed plan: every other order is a new dish."""
    newest = plan["intro"][number]
    orders = []
    for index in range(customers):
        if index % 2 == 0:
            first = newest[(index // 2) % len(newest)]
        else:
            first = weighted_pick(rng, available, weights)
        order = [first]
        if rng.random() < ratio:
            order.append(weighted_pick(rng, available, weights))
        orders.append(order)
    return orders


def count_dishes(orders, dish_count):
    counts = [0] * dish_count
    for order in orders:
        for dish in order:
            counts[dish] += 1
    return counts


def dish_prices(plan):
    """Every dish's price with all items at level 1."""
    level_one = [slot_values(slot)[0] for slot in plan["slots"]]
    return [sum(level_one[slot] for slot in makeup) for _, makeup, _ in plan["dishes"]]


def plan_targets(plan, number, levels):
    """Main-goal targets of a level's three stars, rising by star."""
    goal = main_goal_of(plan, number)
    prices = dish_prices(plan)
    speed_up = 1 - TIMED_PACE_GAIN * progress(plan, number)
    targets = []
    for star, (timed, customers, counts, _) in zip(STARS, levels):
        share = star - 1
        units = sum(counts)
        coins = sum(count * price for count, price in zip(counts, prices))
        if timed:
            dishes = max(1, math.floor(timed / (TIMED_PACE[share] * speed_up)))
            if goal == DISHES:
                target = dishes
            else:
                target = floor_to(dishes * coins / units * TIMED_PRICE_SHARE, 5)
        elif goal == COINS:
            target = floor_to(coins * COIN_SHARE[share], 5)
        elif goal == DISHES:
            target = max(1, math.floor(units * DISH_SHARE[share]))
        else:
            target = max(1, math.floor(customers * MOOD_SHARE[share]))
        if targets and target <= targets[-1]:
            target = targets[-1] + (5 if goal == COINS else 1)
        targets.append(target)
    return goal, targets


def main_goal_of(plan, number):
    if number in plan["good_mood"]:
        return GOOD_MOOD
    if number in plan["dish_goal"]:
        return DISHES
    return COINS


def build_levels():
    """Rows of "levelOutSide" and of each restaurant's order table."""
    outside_rows = []
    order_tables = {}
    for hall, plan in RESTAURANTS.items():
        rows = []
        for number in range(1, plan["levels"] + 1):
            levels = [plan_orders(plan, number, star,
                                  random.Random(SEED * 100000 + level_id(hall, number, star)))
                      for star in STARS]
            goal, targets = plan_targets(plan, number, levels)
            side = plan["side_goals"].get(number, 0)
            patience = 1 if number >= plan["patience_from"] else 0
            for star, (timed, customers, counts, orders), target in zip(STARS, levels, targets):
                lid = level_id(hall, number, star)
                goals = [0, 0, 0]
                goals[goal] = target
                diamonds = plan["diamonds"] + (star - 1) + (1 if side else 0)
                outside_rows.append([lid, number, star, side] + goals + [diamonds, patience])
                order_text = "|".join(",".join(str(d) for d in order) for order in orders or [])
                load_type = 0 if orders is not None else 1
                rows.append([lid, timed, customers] + counts + [order_text, "", "", load_type])
        order_tables[hall] = rows
    return outside_rows, order_tables


# ---------------------------------------------------------------------------------------------
# Item tables


def unlock_rows(hall, plan):
    """One row per level that introduces dishes, and one at the restaurant's last level."""
    rows = []
    unlocked = set()
    keys = sorted(plan["intro"])
    for number in keys:
        for dish in plan["intro"][number]:
            unlocked.update(dish_needs(plan, dish))
        rows.append([level_id(hall, number, 1)] + flags(plan, unlocked))
    if keys[-1] != plan["levels"]:
        rows.append([level_id(hall, plan["levels"], 1)] + flags(plan, unlocked))
    return rows


def flags(plan, unlocked):
    return [1 if slot in unlocked else 0 for slot in range(len(plan["slots"]))]


def price_rows(plan):
    rows = []
    for level in (2, 3):
        row = [level]
        for index, slot in enumerate(plan["slots"]):
            station = 1 if index in plan["station_slots"] else 0
            row.append(plan["upgrade_cost"][station][level - 2])
        rows.append(row)
    return rows


def picture_rows(hall, plan):
    rows = []
    for level in (1, 2, 3):
        row = [level] + [f"Hall{hall}_Item{index:02d}_{level}"
                         for index in range(len(plan["slots"]))]
        row += [f"{prefix}_{level}" for _, prefix in plan["extra_pictures"]]
        rows.append(row)
    return rows


def value_rows(plan):
    columns = [slot_values(slot) for slot in plan["slots"]]
    columns += [list(values) if values else [0, 0, 0] for _, values in plan["extra_columns"]]
    kinds = [slot[2] for slot in plan["slots"]] + [TIME for _ in plan["extra_columns"]]
    rows = [[level] + [column[level - 1] for column in columns] for level in (1, 2, 3)]
    rows.append([4] + kinds)
    return rows


# ---------------------------------------------------------------------------------------------
# Assets


def table(columns, rows):
    return {"Columes": columns, "Values": rows}


def slot_columns(plan):
    return [slot[0] for slot in plan["slots"]]


def build_assets():
    outside_rows, order_tables = build_levels()
    order_asset = {"combo_reward": table(["restaurant", "combo3", "combo4", "combo5"],
                                         [[hall, *plan["combo"]]
                                          for hall, plan in RESTAURANTS.items()]),
                   "levelOutSide": table(["levelIndex", "levelMainIndex", "levelSecondIndex",
                                          "secondGoalType", "coinGoal", "dishGoal",
                                          "goodMoodGoal", "diamondReward", "openPatience"],
                                         outside_rows)}
    unlock_asset = {}
    item_asset = {}
    for hall, plan in RESTAURANTS.items():
        dish_columns = [f"dish{index}" for index in range(len(plan["dishes"]))]
        order_asset[f"restaurant_{hall}"] = table(
            ["levelIndex", "levelTime", "personNum"] + dish_columns
            + ["OrderIndex", "RoleIndex", "TimeInterval", "loadType"], order_tables[hall])
        unlock_asset[f"restaurant_{hall}"] = table(["levelIndex"] + slot_columns(plan),
                                                   unlock_rows(hall, plan))
    for hall, plan in RESTAURANTS.items():
        item_asset[f"PriceShow_{hall}"] = table(["level"] + slot_columns(plan), price_rows(plan))
    for hall, plan in RESTAURANTS.items():
        item_asset[f"PictureShow_{hall}"] = table(
            ["level"] + slot_columns(plan) + [name for name, _ in plan["extra_pictures"]],
            picture_rows(hall, plan))
    for hall, plan in RESTAURANTS.items():
        item_asset[f"NumberContent_{hall}"] = table(
            ["row"] + slot_columns(plan) + [name for name, _ in plan["extra_columns"]],
            value_rows(plan))
    sign_asset = {"Daily": table(["day", "diamonds"],
                                 [[day, diamonds] for day, diamonds
                                  in enumerate(DAILY_DIAMONDS, start=1)])}
    achievement_asset = {
        "Achievement": table(["type", "target1", "reward1", "target2", "reward2", "target3",
                              "reward3"],
                             [[kind, targets[0], rewards[0], targets[1], rewards[1], targets[2],
                               rewards[2]] for kind, _, targets, rewards, _ in ACHIEVEMENTS]),
        "AchievementContent": table(["id", "title", "descriptionKey"],
                                    [[kind, label, key]
                                     for kind, label, _, _, key in ACHIEVEMENTS]),
        "DailyTask": table(["type", "target1", "target2", "target3", "reward"],
                           [[kind, *targets, reward]
                            for kind, _, targets, reward, _, _ in DAILY_TASKS]),
        "DailyTaskContent": table(["id", "description", "descriptionKey", "name", "nameKey"],
                                  [[kind, labels[0], key, labels[1], name_key]
                                   for kind, labels, _, _, key, name_key in DAILY_TASKS]),
    }
    return {
        "levelOrderConfig": order_asset,
        "levelUnlockConfig": unlock_asset,
        "ItemLvPriceValueImgConfig": item_asset,
        "DailySignRewardConfig": sign_asset,
        "AchievementConfig": achievement_asset,
    }


def build_texts():
    keys = [key for *_, key in ACHIEVEMENTS]
    for *_, key, name_key in DAILY_TASKS:
        keys += [key, name_key]
    ordered = list(dict.fromkeys(keys))
    missing = [key for key in ordered if key not in TEXTS]
    if missing:
        raise RuleError(f"texts: no English and Chinese text for {', '.join(missing)}")
    return {"en": {key: TEXTS[key][0] for key in ordered},
            "zh": {key: TEXTS[key][1] for key in ordered}}


def dump_asset(asset):
    """One row per line, so a change of data shows as a change of rows."""
    parts = []
    for name, content in asset.items():
        rows = ",\n".join("      " + json.dumps(row, ensure_ascii=True)
                          for row in content["Values"])
        parts.append(f"  {json.dumps(name, ensure_ascii=True)}: {{\n"
                     f"    \"Columes\": {json.dumps(content['Columes'], ensure_ascii=True)},\n"
                     f"    \"Values\": [\n{rows}\n    ]\n  }}")
    return "{\n" + ",\n".join(parts) + "\n}\n"


def dump_texts(texts):
    return json.dumps(texts, ensure_ascii=True, indent=2) + "\n"


# ---------------------------------------------------------------------------------------------
# Data rules, checked on the JSON as it will be read


def min_widths():
    """The fewest cells each row of each table must have for what the game reads."""
    widths = {("levelOrderConfig", "combo_reward"): 4, ("levelOrderConfig", "levelOutSide"): 9,
              ("DailySignRewardConfig", "Daily"): 2, ("AchievementConfig", "Achievement"): 7,
              ("AchievementConfig", "AchievementContent"): 3,
              ("AchievementConfig", "DailyTask"): 5, ("AchievementConfig", "DailyTaskContent"): 5}
    for hall, plan in RESTAURANTS.items():
        slots = len(plan["slots"])
        read_columns = [column + 1 for h, _, column in COOKER_COLUMNS if h == hall]
        pictures = CAKE_PICTURE_ENTRY + 1 if hall == TUTORIAL["restaurant"] else 0
        widths[("levelOrderConfig", f"restaurant_{hall}")] = 7 + len(plan["dishes"])
        widths[("levelUnlockConfig", f"restaurant_{hall}")] = 1 + slots
        widths[("ItemLvPriceValueImgConfig", f"PriceShow_{hall}")] = 1 + slots
        widths[("ItemLvPriceValueImgConfig", f"PictureShow_{hall}")] = 1 + max(slots, pictures)
        widths[("ItemLvPriceValueImgConfig", f"NumberContent_{hall}")] = 1 + max(
            [slots] + read_columns)
    return widths


class Checker:
    """Reads the generated assets the way the game does and tests every rule on them."""

    def __init__(self, assets, texts):
        self.errors = []
        self.texts = texts
        self.tables = {}
        for (asset, name), width in min_widths().items():
            content = assets.get(asset, {}).get(name)
            if content is None:
                self.fail(f"{asset}/{name}", "table present")
                content = {"Columes": [], "Values": []}
            self.tables[(asset, name)] = self.keyed(f"{asset}/{name}", content, width)

    def fail(self, where, rule, detail=""):
        message = f"{where}: {rule}" + (f" ({detail})" if detail else "")
        if message not in self.errors:
            self.errors.append(message)

    def keyed(self, where, content, min_width):
        """The table's rows by key, in row order; a row of the wrong width is reported and
        left out, so later rules only see rows they can read."""
        values, columns = content["Values"], content["Columes"]
        keys = [row[0] for row in values if row]
        if len(set(keys)) != len(keys):
            self.fail(where, "keys unique within a table")
        good = {}
        for row in values:
            if len(row) < min_width or len(row) != len(columns):
                self.fail(f"{where} row {row[0] if row else '?'}", "row width",
                          f"{len(row)} cells, {len(columns)} columns, at least {min_width}")
            else:
                good.setdefault(row[0], row)
        return good

    def table(self, asset, name):
        return self.tables[(asset, name)]

    def run(self):
        outside = self.table("levelOrderConfig", "levelOutSide")
        for hall, plan in RESTAURANTS.items():
            self.check_items(hall, plan)
            self.check_levels(hall, plan, outside)
        self.check_boosters(outside)
        self.check_lessons(outside)
        self.check_tutorial(outside)
        self.check_progress_tables()
        expected = {level_id(h, n, s) for h, p in RESTAURANTS.items()
                    for n in range(1, p["levels"] + 1) for s in STARS}
        for lid in sorted(set(outside) - expected):
            self.fail(f"level {lid}", "level id of no restaurant level")
        if [p["levels"] for p in RESTAURANTS.values()] != [20, 20, 40, 40]:
            self.fail("plan", "restaurants of 20, 20, 40 and 40 levels")
        if next(iter(outside), None) != 10101:
            self.fail("levelOutSide", "first record is 10101")
        return self.errors

    # -- items ------------------------------------------------------------------------------

    def check_items(self, hall, plan):
        slots = len(plan["slots"])
        unlock = self.table("levelUnlockConfig", f"restaurant_{hall}")
        keys = list(unlock)
        if keys != sorted(keys):
            self.fail(f"unlock table {hall}", "keys ascending")
        if not keys or keys[0] != level_id(hall, 1, 1):
            self.fail(f"unlock table {hall}", "first key is the restaurant's first level")
        if keys and keys[-1] != level_id(hall, plan["levels"], 1):
            self.fail(f"unlock table {hall}", "last key is the restaurant's last level")
        previous = [0] * slots
        for key in keys:
            row = unlock[key][1:]
            if any(flag not in (0, 1) for flag in row):
                self.fail(f"level {key}", "unlock flags 0 or 1")
            if any(old == 1 and new == 0 for old, new in zip(previous, row)):
                self.fail(f"level {key}", "unlock flags monotone")
            previous = row
        if keys and 0 in unlock[keys[-1]][1:]:
            self.fail(f"unlock table {hall}", "every item unlocked by the last level")
        prices = self.table("ItemLvPriceValueImgConfig", f"PriceShow_{hall}")
        if any(level not in prices or min(prices[level][1:]) < 1 for level in (2, 3)):
            self.fail(f"PriceShow_{hall}", "upgrade prices of rows 2 and 3 present and positive")
        elif any(b < a for a, b in zip(prices[2][1:], prices[3][1:])):
            self.fail(f"PriceShow_{hall}", "level 3 costs at least level 2")
        pictures = self.table("ItemLvPriceValueImgConfig", f"PictureShow_{hall}")
        for level in (1, 2, 3):
            if level not in pictures or any(not isinstance(name, str) or not name
                                            for name in pictures[level][1:]):
                self.fail(f"PictureShow_{hall} row {level}", "sprite names present")
        values = self.table("ItemLvPriceValueImgConfig", f"NumberContent_{hall}")
        if any(row not in values for row in (1, 2, 3, 4)):
            self.fail(f"NumberContent_{hall}", "rows 1 to 4 present")
            return
        if any(kind not in (COUNT, TIME, VALUE) for kind in values[4][1:slots + 1]):
            self.fail(f"NumberContent_{hall} row 4", "value kinds 1, 2 or 3")
        for slot in range(slots):
            levels = [values[level][slot + 1] for level in (1, 2, 3)]
            if min(levels) < 1:
                self.fail(f"NumberContent_{hall} slot {slot}", "values positive")
            if levels != sorted(levels, reverse=(values[4][slot + 1] == TIME)):
                self.fail(f"NumberContent_{hall} slot {slot}", "an upgrade never makes it worse")
        for h, _, column in COOKER_COLUMNS:
            if h == hall and min(values[level][column + 1] for level in (1, 2, 3)) < 1:
                self.fail(f"NumberContent_{hall} column {column}", "refill times positive")

    # -- levels -----------------------------------------------------------------------------

    def check_levels(self, hall, plan, outside):
        orders = self.table("levelOrderConfig", f"restaurant_{hall}")
        unlock = self.table("levelUnlockConfig", f"restaurant_{hall}")
        for number in range(1, plan["levels"] + 1):
            goals = []
            for star in STARS:
                lid = level_id(hall, number, star)
                if lid not in outside:
                    self.fail(f"level {lid}", "present in levelOutSide")
                elif lid not in orders:
                    self.fail(f"level {lid}", f"present in restaurant_{hall}")
                else:
                    goals.append(self.check_level(hall, plan, lid, outside[lid], orders[lid],
                                                  unlock))
            if len(goals) == 3 and all(goals):
                kinds = {goal[0] for goal in goals}
                targets = [goal[1] for goal in goals]
                if len(kinds) == 1 and targets != sorted(set(targets)):
                    self.fail(f"level {level_id(hall, number, 1)}", "targets rising by star",
                              str(targets))
        for lid in orders:
            if lid // 10000 != hall or lid not in outside:
                self.fail(f"level {lid}", f"order row of restaurant_{hall} is one of its levels")

    def check_level(self, hall, plan, lid, record, row, unlock):
        where = f"level {lid}"
        _, number, star, side, *goal_cells = record[:7]
        diamonds, patience = record[7], record[8]
        if (lid // 10000, (lid // 100) % 100, lid % 100) != (hall, number, star):
            self.fail(where, "id matches its level and star", f"{number}, {star}")
        if side not in (0, PATIENCE, RUBBISH, BLACK_FOOD) or patience not in (0, 1):
            self.fail(where, "side goal and patience values")
        if diamonds < 1:
            self.fail(where, "diamond reward positive")
        nonzero = [(index, value) for index, value in enumerate(goal_cells) if value != 0]
        if len(nonzero) != 1 or nonzero[0][1] < 1:
            self.fail(where, "exactly one main goal", str(goal_cells))
            return None
        goal, target = nonzero[0]
        if (goal == GOOD_MOOD or side == PATIENCE) and patience != 1:
            self.fail(where, "good-mood goal or patience side goal only where patience is on")
        plan_info = self.read_orders(hall, plan, where, row)
        if plan_info is None:
            return None
        timed, customers, min_dishes, min_coins, used, max_price = plan_info
        flags_row = unlock_for_play(unlock, lid)
        if flags_row is None:
            self.fail(where, "an unlock row at or below the level")
            return None
        for dish in used:
            missing = [slot for slot in dish_needs(plan, dish) if flags_row[slot] != 1]
            if missing:
                self.fail(where, "dishes available in the restaurant's unlock row",
                          f"dish {dish} needs items {missing}")
        reachable = {COINS: min_coins, DISHES: min_dishes, GOOD_MOOD: customers}[goal]
        if target > reachable:
            self.fail(where, "target reachable from the level's orders at item level 1",
                      f"{target} > {reachable}")
        if timed:
            fastest = timed // MIN_SECONDS_PER_DISH
            in_time = fastest * max_price if goal == COINS else fastest
            if target > in_time:
                self.fail(where, "timed target reachable in the level's time",
                          f"{target} > {in_time}")
        return goal, target

    def read_orders(self, hall, plan, where, row):
        """What a level's orders can give: the least the kitchen can deal out of the row."""
        dish_count = len(plan["dishes"])
        timed, person_num = row[1], row[2]
        counts = row[3:len(row) - 4]
        text, load_type = row[len(row) - 4], row[len(row) - 1]
        prices = self.item_level_one_prices(hall, plan)
        if prices is None:
            return None
        if timed < 0 or any(count < 0 for count in counts):
            self.fail(where, "times and dish counts not negative")
            return None
        if load_type < 1:
            try:
                orders = [[int(piece) for piece in part.split(",") if piece.strip()]
                          for part in text.split("|")]
            except ValueError:
                self.fail(where, "fixed plan of decimal dish ids", repr(text))
                return None
            if any(not order for order in orders):
                self.fail(where, "fixed plan without empty orders", repr(text))
                return None
            dishes = [dish for order in orders for dish in order]
            if any(dish < 0 or dish >= dish_count for dish in dishes):
                self.fail(where, "fixed plan uses only the restaurant's dishes", text)
                return None
            if not timed and person_num != len(orders):
                self.fail(where, "customer count of a fixed plan is its number of orders")
            customers, min_dishes = len(orders), len(dishes)
            min_coins = sum(prices[dish] for dish in dishes)
            used = sorted(set(dishes))
        else:
            units = sum(counts)
            if units == 0:
                self.fail(where, "random plan deals at least one dish")
                return None
            customers = person_num if person_num >= 1 else ORDERS_OF_TIMED_LEVEL
            used = [dish for dish, count in enumerate(counts) if count > 0]
            min_coins = sum(count * price for count, price in zip(counts, prices))
            min_dishes = units
            if units <= customers:
                # Fewer dishes than orders: every further order holds at least one dish.
                extra = customers - units
                min_dishes += extra
                min_coins += extra * min(prices[dish] for dish in used)
        if timed and person_num >= 1:
            self.fail(where, "a timed level names no customer count")
        if not timed and person_num < 1:
            self.fail(where, "a customer-count level names its customers")
        return timed, customers, min_dishes, min_coins, used, max(prices[d] for d in used)

    def item_level_one_prices(self, hall, plan):
        row = self.table("ItemLvPriceValueImgConfig", f"NumberContent_{hall}").get(1)
        if row is None:
            return None
        return [sum(row[slot + 1] for slot in makeup) for _, makeup, _ in plan["dishes"]]

    # -- game rules around the tables -------------------------------------------------------

    def check_boosters(self, outside):
        for booster, lid in BOOSTER_UNLOCK.items():
            if lid not in outside:
                self.fail(f"level {lid}", f"{booster} unlock level present")
            elif booster in PATIENCE_BOOSTERS and outside[lid][8] != 1:
                self.fail(f"level {lid}", f"patience on where the {booster} unlocks")
        # Level ids grow in playing order: restaurant, then level, then star.
        for lid, record in outside.items():
            guard = SIDE_GOAL_GUARD.get(record[3])
            if guard and lid < BOOSTER_UNLOCK[guard]:
                self.fail(f"level {lid}", f"side goal not before the {guard} unlocks")

    def check_lessons(self, outside):
        orders = self.table("levelOrderConfig", "restaurant_1")
        if orders.get(TIME_MODE_LESSON_LEVEL, [0, 0])[1] < 1:
            self.fail(f"level {TIME_MODE_LESSON_LEVEL}", "the time-mode lesson's level is timed")
        record = outside.get(GOOD_MOOD_LESSON_LEVEL)
        if record is None or record[4 + GOOD_MOOD] < 1:
            self.fail(f"level {GOOD_MOOD_LESSON_LEVEL}",
                      "the good-mood lesson's level has a good-mood goal")

    def check_tutorial(self, outside):
        hall = TUTORIAL["restaurant"]
        plan = RESTAURANTS[hall]
        first, second = TUTORIAL["first_wins"]
        orders = self.table("levelOrderConfig", f"restaurant_{hall}")
        values = self.table("ItemLvPriceValueImgConfig", f"NumberContent_{hall}")
        prices = self.table("ItemLvPriceValueImgConfig", f"PriceShow_{hall}")
        unlock = self.table("levelUnlockConfig", f"restaurant_{hall}")
        if any(lid not in orders or lid not in outside for lid in TUTORIAL["first_wins"]) \
                or any(row not in values for row in (1, 4)) or 2 not in prices or not unlock:
            self.fail(f"level {first}", "the tutorial's levels and item rows present")
            return
        row = orders[first]
        text = row[len(row) - 4]
        if row[len(row) - 1] >= 1 or not text.startswith(
                ",".join(map(str, TUTORIAL["first_order"])) + "|"):
            self.fail(f"level {first}", "fixed plan whose first order is a cake with maple and "
                      "a juice", repr(text))
        if outside[first][8] != 0:
            self.fail(f"level {first}", "no patience while the first-run tutorial plays")
        griddle = TUTORIAL["griddle_slot"]
        if values[1][griddle + 1] > TUTORIAL["max_cook_seconds"] or values[4][griddle + 1] != TIME:
            self.fail(f"level {first}", "level-1 griddle cooks in at most "
                      f"{TUTORIAL['max_cook_seconds']} s")
        earned = sum(self.guaranteed_coins(hall, plan, outside[lid], orders[lid])
                     for lid in TUTORIAL["first_wins"])
        slot = TUTORIAL["upgrade_slot"]
        cost = prices[next_price_row(1)][slot + 1]
        if START_COINS + earned < cost:
            self.fail(f"level {second}", "the tutorial's upgrade is affordable after two wins",
                      f"{START_COINS} + {earned} < {cost}")
        if shop_unlock(unlock, second)[slot] != 1:
            self.fail(f"level {second}", "the tutorial's upgrade item is on sale")

    def guaranteed_coins(self, hall, plan, record, row):
        """Coins a win pays at least: all orders when nobody can leave, else the coin goal."""
        info = self.read_orders(hall, plan, f"level {row[0]}", row)
        if info and record[8] == 0 and info[0] == 0:
            return info[3]
        return record[4 + COINS]

    def check_progress_tables(self):
        combo = self.table("levelOrderConfig", "combo_reward")
        for hall in RESTAURANTS:
            if hall not in combo or min(combo[hall][1:4]) < 1:
                self.fail(f"combo_reward {hall}", "three positive combo rewards")
        daily = self.table("DailySignRewardConfig", "Daily")
        if list(daily) != list(range(1, 8)) or min(r[1] for r in daily.values()) < 1:
            self.fail("Daily", "seven sign-in days with positive diamonds")
        self.check_tiered("Achievement", "AchievementContent", range(1, 16),
                          lambda row: row[1:7:2], lambda row: row[2:7:2], (2,))
        self.check_tiered("DailyTask", "DailyTaskContent", range(1, 8),
                          lambda row: row[1:4], lambda row: row[4:5], (2, 4))

    def check_tiered(self, name, content_name, kinds, targets, rewards, key_cells):
        """Rows paired with their content rows by position, as the game pairs them."""
        main = self.table("AchievementConfig", name)
        content = list(self.table("AchievementConfig", content_name).values())
        if list(main) != list(kinds):
            self.fail(name, "every type present once, in type order")
        if len(content) < len(main):
            self.fail(content_name, "one content row per row")
            return
        for row, text_row in zip(main.values(), content):
            where = f"{name} type {row[0]}"
            tiers = targets(row)
            if min(tiers) < 1 or tiers != sorted(set(tiers)):
                self.fail(where, "targets above 0 and rising by tier", str(tiers))
            if min(rewards(row)) < 1:
                self.fail(where, "rewards positive")
            if text_row[0] != row[0]:
                self.fail(where, "content row in the same place and with the same id")
            for cell in key_cells:
                key = text_row[cell]
                if key not in self.texts.get("en", {}) or key not in self.texts.get("zh", {}):
                    self.fail(where, "localization key has English and Chinese texts", str(key))


def unlock_for_play(unlock, lid):
    """The kitchen's row for a level beyond the player's frontier: the nearest key at or below.

    Replaying an earlier level uses the row nearest the frontier, which is never an earlier
    row, so with monotone flags this row is the least a level is ever played with.
    """
    below = [key for key in unlock if key <= lid]
    return unlock[max(below)][1:] if below else None


def shop_unlock(unlock, lid):
    """The upgrade shop's row for a level id."""
    keys = list(unlock)
    if lid in unlock:
        return unlock[lid][1:]
    if keys[0] <= lid <= keys[-1]:
        best = min(keys, key=lambda k: abs(lid - k))
        return unlock[best][1:]
    return unlock[keys[0]][1:]


def next_price_row(level):
    return 3 if level >= 3 else 2 if level <= 0 else level + 1


# ---------------------------------------------------------------------------------------------


def generate():
    """Every output file and its bytes; raises RuleError when a rule is broken."""
    assets = build_assets()
    texts = build_texts()
    files = {TABLE_DIR / f"{name}.json": dump_asset(asset) for name, asset in assets.items()}
    files[TEXTS_FILE] = dump_texts(texts)
    parsed = {name: json.loads(files[TABLE_DIR / f"{name}.json"]) for name in assets}
    errors = Checker(parsed, json.loads(files[TEXTS_FILE])).run()
    if errors:
        raise RuleError("\n".join(errors))
    return files


def main(argv):
    check_only = argv[1:] == ["--check"]
    if argv[1:] and not check_only:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        files = generate()
    except RuleError as error:
        print(f"gen_tables: data rules broken:\n{error}", file=sys.stderr)
        return 1
    return write_or_check({path: text.encode("ascii") for path, text in files.items()}, "gen_tables.py", check_only)

if __name__ == "__main__":
    sys.exit(main(sys.argv))
