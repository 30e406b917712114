#!/usr/bin/env python3
"""Generates the lobby's main board, assets/UI/MainBoard.json: the scrolling map of the 120 level
buttons in its seven sections BG1 … BG7, the top bar, the restaurant buttons and the bottom bar.

The map's blocks take their level keys and map numbers in section order, as the map numbering tool
gives them: BG1 15 blocks (101 … 115), BG2 15, BG3 15, BG4 22, BG5 15, BG6 24, BG7 14. Within a
section the blocks wind left to right and back, four to a row. The output is deterministic.

    tools/gen_main_board.py            write the template
    tools/gen_main_board.py --check    exit 1 when the committed one is missing or stale
"""

import json
import re
import sys
from pathlib import Path

from generated_files import write_or_check

ASSETS_DIR = Path(__file__).resolve().parent.parent / "assets"
SECTIONS = [15, 15, 15, 22, 15, 24, 14]
HALL_LEVELS = [(1, 20), (2, 20), (3, 40), (4, 40)]
COLUMNS = [-240, -80, 80, 240]
ROW_HEIGHT = 170
SECTION_PAD = 80
BLOCK = 120
TOP_BAR = 190
BOTTOM_BAR = 300
# A tint per restaurant; a section takes the restaurant of its first block.
HALL_TINT = {1: [0.98, 0.90, 0.72, 1], 2: [0.85, 0.93, 0.78, 1], 3: [0.80, 0.88, 0.96, 1], 4: [0.95, 0.82, 0.88, 1]}
CONTENT = "MainBoard/Map/Viewport/Content"


def keys():
    return [hall * 100 + level for hall, count in HALL_LEVELS for level in range(1, count + 1)]


def full(**extra):
    rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    rect.update(extra)
    return rect


def text(name, content, size, rect, color=(1, 1, 1, 1), key=None):
    components = [{"type": "Text", "fields": {"content": content, "fontSize": size, "alignment": "MiddleCenter",
                                              "color": list(color), "hitTarget": False}}]
    if key:
        components.append({"type": "VLocalization.TextHelper", "fields": {"Key": key}})
    return {"name": name, "rect": rect, "components": components}


def image(name, rect, sprite=None, color=None, active=True):
    fields = {"hitTarget": False}
    if sprite:
        fields["sprite"] = "Sprites/" + sprite
    if color:
        fields["color"] = color
    node = {"name": name, "rect": rect, "components": [{"type": "Image", "fields": fields}]}
    if not active:
        node["active"] = False
    return node


def block(key, number, path, x, y):
    own = f"{path}/{key}"
    stars = [image(f"Star{i + 1}", {"anchoredPosition": [(i - 1) * 38, 0], "sizeDelta": [36, 36]}, "UI/Star", active=False)
             for i in range(3)]
    return {
        "name": str(key),
        "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [x, y], "sizeDelta": [BLOCK, BLOCK]},
        "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/UI/LevelOpen"}},
            {"type": "Button"},
            {"type": "UI.AutoAudioBtn"},
            {"type": "LevelBlock", "fields": {
                "levelInfo": key, "levelNatureIndex": number, "levelIndexText": f"{own}/Number",
                "Wing": f"{own}/Wing", "Star": f"{own}/Star", "StarTran": f"{own}/Star/StarTran",
                "unlockImg": f"{own}/Unlock", "lockImg": f"{own}/Lock", "buttonSelf": own}},
        ],
        "children": [
            image("Wing", {"anchoredPosition": [0, 70], "sizeDelta": [150, 24]}, color=[1, 0.84, 0.2, 1], active=False),
            image("Lock", full(), "UI/LevelLocked"),
            image("Unlock", {"anchoredPosition": [0, -50], "sizeDelta": [70, 14]}, color=[1, 1, 1, 0.9]),
            text("Number", str(number), 44, full()),
            {"name": "Star", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, -16],
                                      "sizeDelta": [BLOCK, 40]},
             "children": [{"name": "StarTran", "rect": full(), "children": stars}]},
        ] + tutorial_anchor(key),
    }


# The tutorial's steps 6 and 8 point at the blocks of levels 2 and 3; their anchors ride with the map.
TUTORIAL_ANCHORS = {102: "TutorialStep6", 103: "TutorialStep8"}


def tutorial_anchor(key):
    name = TUTORIAL_ANCHORS.get(key)
    return [{"name": name, "rect": {"sizeDelta": [0, 0]}}] if name else []


def section_height(count):
    rows = (count + len(COLUMNS) - 1) // len(COLUMNS)
    return rows * ROW_HEIGHT + SECTION_PAD


def sections():
    nodes, top, at = [], 0, 0
    all_keys = keys()
    for index, count in enumerate(SECTIONS):
        name = f"BG{index + 1}"
        path = f"{CONTENT}/{name}"
        children = []
        for k in range(count):
            row, col = divmod(k, len(COLUMNS))
            x = COLUMNS[col] if row % 2 == 0 else COLUMNS[-1 - col]
            children.append(block(all_keys[at], at + 1, path, x, -(SECTION_PAD // 2 + BLOCK // 2 + row * ROW_HEIGHT)))
            at += 1
        height = section_height(count)
        nodes.append({
            "name": name,
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -top],
                     "sizeDelta": [0, height]},
            "components": [{"type": "Image", "fields": {"color": HALL_TINT[all_keys[at - count] // 100], "hitTarget": False}}],
            "children": children,
        })
        top += height
    return nodes, top


def button(name, label, rect, sprite="UI/ButtonOrange", key=None, extra=None, dot=False):
    node = {"name": name, "rect": rect,
            "components": [{"type": "Image", "fields": {"sprite": "Sprites/" + sprite}}, {"type": "Button"},
                           {"type": "UI.AutoAudioBtn"}] + (extra or []),
            "children": [text("Label", label, 28, full(), key=key)]}
    if dot:
        node["children"].append(image("RedPoint", {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-8, -8],
                                                   "sizeDelta": [26, 26]}, color=[0.9, 0.1, 0.1, 1], active=False))
    return node


def top_bar():
    return {
        "name": "TopBar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, TOP_BAR]},
        "components": [{"type": "Image", "fields": {"color": [0.45, 0.22, 0.10, 0.85]}}],
        "children": [
            image("CoinIcon", {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [50, -55],
                               "sizeDelta": [56, 56]}, "UI/Reward/CoinImg"),
            text("Coins", "0", 36, {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [170, -55],
                                    "sizeDelta": [180, 60]}),
            {"name": "DiamondNum",
             "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [40, -55], "sizeDelta": [240, 70]},
             "components": [
                 {"type": "Image", "fields": {"color": [0, 0, 0, 0.3]}}, {"type": "Button"}, {"type": "UI.AutoAudioBtn"},
                 {"type": "UI.DiamondNum", "fields": {"AnimTargetPos": "MainBoard/TopBar/DiamondNum/Icon",
                                                      "DiamondNumText": "MainBoard/TopBar/DiamondNum/Text",
                                                      "SelfBtn": "MainBoard/TopBar/DiamondNum"}}],
             "children": [
                 image("Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [35, 0],
                                "sizeDelta": [56, 56]}, "UI/Reward/DiamondImg"),
                 text("Text", "0", 36, full(anchoredPosition=[30, 0], sizeDelta=[-60, 0])),
             ]},
            {"name": "StaminaBtn",
             "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 45], "sizeDelta": [240, 60]},
             "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.3]}},
                            {"type": "StaminaBtn", "fields": {"staminaNumText": "MainBoard/TopBar/StaminaBtn/Text",
                                                               "AddBtn": "MainBoard/TopBar/StaminaBtn/AddBtn"}}],
             "children": [
                 image("Heart", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [30, 0],
                                 "sizeDelta": [44, 44]}, sprite="UI/Heart"),
                 text("Text", "5/5", 30, full()),
                 button("AddBtn", "+", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-30, 0],
                                        "sizeDelta": [50, 50]}, "UI/ButtonGreen"),
             ]},
            button("SettingBtn", "Set", {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-70, -55],
                                         "sizeDelta": [110, 80]}, "UI/ButtonBlue"),
        ],
    }


def unlock_pro(hall):
    """A restaurant's progress badge under its shop button: stars still missing, or upgrade / full."""
    path = f"MainBoard/BottomBar/UnlockPro{hall}"
    badge = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [150, 34]}
    def state(name, color, label, key=None):
        node = image(name, badge, color=color, active=False)
        node["children"] = [text("Text", label, 24, full(), key=key)]
        return node
    return {"name": f"UnlockPro{hall}",
            "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [-270 + (hall - 1) * 180, -112],
                     "sizeDelta": [150, 34]},
            "components": [{"type": "UnlockPro", "fields": {
                "hallIndex": hall, "proObj": f"{path}/Pro", "upgradeObj": f"{path}/Upgrade",
                "fullLevelObj": f"{path}/Full", "newObj": f"{path}/New"}}],
            "children": [state("Pro", [0.2, 0.1, 0.05, 0.8], "0/0"),
                         state("Upgrade", [0.25, 0.6, 0.25, 1], "Upgrade", "Hall_upgrade"),
                         state("Full", [0.95, 0.75, 0.2, 1], "MAX"),
                         state("New", [0.9, 0.2, 0.2, 1], "New", "Hall_new")]}


def bottom_bar():
    halls = [button(f"ResShop{h}", f"Shop {h}", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                 "anchoredPosition": [-270 + (h - 1) * 180, -55], "sizeDelta": [160, 80]},
                    "UI/ButtonGreen") for h in range(1, 5)]
    menu = [("ShopBtn", "Shop", False), ("PiggyBankBtn", "Piggy", True), ("AchievementBtn", "Tasks", True),
            ("LoginRewardBtn", "Bonus", True)]
    menu_buttons = [button(name, label, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                         "anchoredPosition": [-270 + k * 180, 80], "sizeDelta": [160, 110]},
                           dot=dot) for k, (name, label, dot) in enumerate(menu)]
    return {
        "name": "BottomBar",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, BOTTOM_BAR]},
        "components": [{"type": "Image", "fields": {"color": [0.45, 0.22, 0.10, 0.85]}}],
        "children": halls + menu_buttons + [unlock_pro(h) for h in range(1, 5)],
    }


def left_buttons():
    """The free-diamond button and the more-games button (hidden until the configuration offers it), small
    enough to stand left of the map's first column."""
    small = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [70, 70]}
    free = button("FreeDiamond", "Free", small, "UI/ButtonBlue",
                  extra=[{"type": "UI.FreeDiamond", "fields": {"buttonSelf": "MainBoard/LeftBtns/FreeDiamond"}}])
    more = button("MoreGameBtn", "More", full(), "UI/ButtonGreen")
    for node in (free, more):
        node["children"][0]["components"][0]["fields"]["fontSize"] = 22
    return {
        "name": "LeftBtns",
        "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [4, -(TOP_BAR + 60)],
                 "sizeDelta": [70, 160]},
        "children": [
            free,
            {"name": "MoreGame", "rect": dict(small, anchoredPosition=[0, -90]),
             "components": [{"type": "OppoMoreGame"}], "children": [more]},
        ],
    }


def board():
    nodes, height = sections()
    return {
        "name": "MainBoard",
        "rect": full(),
        "components": [
            {"type": "Image", "fields": {"color": [0.96, 0.87, 0.70, 1], "hitTarget": False}},
            {"type": "UI.MainBoard", "fields": {
                "CoinsText": "MainBoard/TopBar/Coins",
                "ResShop1": "MainBoard/BottomBar/ResShop1", "ResShop2": "MainBoard/BottomBar/ResShop2",
                "ResShop3": "MainBoard/BottomBar/ResShop3", "ResShop4": "MainBoard/BottomBar/ResShop4",
                "StaminaBtn": "MainBoard/TopBar/StaminaBtn", "Level2Btn": f"{CONTENT}/BG1/102", "Level3Btn": f"{CONTENT}/BG1/103",
                "UnlockPro": "MainBoard/BottomBar/UnlockPro1", "_ScrollRect": "MainBoard/Map",
                "tutorial_stepPos_6": f"{CONTENT}/BG1/102/TutorialStep6",
                "tutorial_stepPos_7": f"{CONTENT}/BG1/103/TutorialStep8",
                "ShopBtn": "MainBoard/BottomBar/ShopBtn", "PiggyBankBtn": "MainBoard/BottomBar/PiggyBankBtn",
                "AchievementBtn": "MainBoard/BottomBar/AchievementBtn",
                "LoginRewardBtn": "MainBoard/BottomBar/LoginRewardBtn", "SettingBtn": "MainBoard/TopBar/SettingBtn"}},
            {"type": "RedPointController", "fields": {
                "AchievementPoint": "MainBoard/BottomBar/AchievementBtn/RedPoint",
                "SignPoint": "MainBoard/BottomBar/LoginRewardBtn/RedPoint",
                "PigPioint": "MainBoard/BottomBar/PiggyBankBtn/RedPoint"}},
        ],
        "children": [
            {"name": "Map", "rect": full(anchoredPosition=[0, (BOTTOM_BAR - TOP_BAR) / 2], sizeDelta=[0, -(TOP_BAR + BOTTOM_BAR)]),
             "components": [{"type": "ScrollView", "fields": {
                 "content": CONTENT, "viewport": "MainBoard/Map/Viewport", "horizontal": False, "vertical": True,
                 "clipsContent": True}}],
             "children": [{"name": "Viewport", "rect": full(),
                           "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0]}}],
                           "children": [{"name": "Content",
                                         "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                  "sizeDelta": [0, height]},
                                         "children": nodes}]}]},
            top_bar(),
            bottom_bar(),
            left_buttons(),
        ],
    }


def layout_text():
    root = board()
    # One line per level block keeps the file small; the rest is laid out as the hand-written files.
    blocks = {}
    for section in root["children"][0]["children"][0]["children"][0]["children"]:
        for k, node in enumerate(section["children"]):
            marker = f"@block{node['name']}@"
            blocks[marker] = json.dumps(node, ensure_ascii=False, separators=(", ", ": "))
            section["children"][k] = marker
    text = json.dumps({"layout": "template", "root": root}, indent=2, ensure_ascii=False)
    text = re.sub(r"\[\s+([-\d., \n]+?)\s+\]", lambda m: "[" + " ".join(m.group(1).split()) + "]", text)
    return re.sub(r'"(@block\d+@)"', lambda m: blocks[m.group(1)], text) + "\n"


def main(argv):
    check = "--check" in argv[1:]
    return write_or_check({ASSETS_DIR / "UI" / "MainBoard.json": layout_text().encode("utf-8")}, "gen_main_board.py", check)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
