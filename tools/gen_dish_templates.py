#!/usr/bin/env python3
"""Generates the placeholder dish and reward templates that assets/UIAssetLoad.json names.

Each template is a layout file at its resource path under assets/: a rectangle showing the picture of
the same path under Sprites/ (drawn by tools/gen_placeholder_art.py) with the dish's name written
under it, so a screen stays readable until real art arrives; a dish's template also has the child
"CorrectImg" with the short clip that plays when the dish is served. The output is deterministic: running
the script again rewrites the same bytes. Run it after changing UIAssetLoad.json, then the art script.

    tools/gen_dish_templates.py            write every template
    tools/gen_dish_templates.py --check    exit 1 when a committed template is missing or stale
"""

import json
import re
import sys
from pathlib import Path

from generated_files import write_or_check

ASSETS_DIR = Path(__file__).resolve().parent.parent / "assets"
SIZE = 100
LABEL_HEIGHT = 24
# A dish icon is small enough for three side by side on an order panel; its name shrinks to fit in
# two or three lines under it.
DISH_SIZE = 56
DISH_LABEL_HEIGHT = 40
NAME_COLOR = [0.35, 0.2, 0.1, 1]  # dark brown, readable on the order panel
# A dish icon's "correct" animation, played when a served dish lands on its order.
CORRECT_CLIP = {"name": "CorrectImg", "length": 0.5, "loop": False}


def template_paths():
    """Every template path of the asset, once each, in the file's order."""
    paths = []
    for value in json.loads((ASSETS_DIR / "UIAssetLoad.json").read_text(encoding="utf-8")).values():
        for path in value if isinstance(value, list) else [value]:
            if path not in paths:
                paths.append(path)
    return paths


def label(name):
    """"NoodlesWithEgg" -> "Noodles With Egg"; a reward icon "CoinImg" -> "Coin"."""
    return re.sub(r"(?<=[a-z])(?=[A-Z])", " ", name.removesuffix("Img"))


def template(path):
    name = path.rsplit("/", 1)[1]
    dish = path.startswith("Food/")
    text = {"content": label(name), "fontSize": 16, "alignment": "MiddleCenter", "hitTarget": False}
    if dish:
        text.update({"fontSize": 13, "alignment": "UpperCenter", "color": NAME_COLOR, "bestFit": True, "minSize": 8,
                     "maxSize": 13})
    children = [{
        "name": "Name",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                 "sizeDelta": [0, DISH_LABEL_HEIGHT] if dish else [40, LABEL_HEIGHT]},
        "components": [{"type": "Text", "fields": text}],
    }]
    if dish:
        children.append({
            "name": "CorrectImg",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "ClipAnimation", "fields": {"clips": [CORRECT_CLIP]}}],
        })
    root = {
        "name": name,
        "rect": {"sizeDelta": [DISH_SIZE, DISH_SIZE] if dish else [SIZE, SIZE]},
        "components": [{"type": "Image", "fields": {"sprite": "Sprites/" + path, "preserveAspect": True}}],
        "children": children,
    }
    text = json.dumps({"layout": "template", "root": root}, indent=2, ensure_ascii=False)
    # Number pairs on one line, as in the hand-written layout files.
    return re.sub(r"\[\s+([-\d., \n]+?)\s+\]", lambda m: "[" + " ".join(m.group(1).split()) + "]",
                  text) + "\n"


def main(argv):
    check = "--check" in argv[1:]
    files = {ASSETS_DIR / (path + ".json"): template(path).encode("utf-8") for path in template_paths()}
    return write_or_check(files, "gen_dish_templates.py", check)

if __name__ == "__main__":
    sys.exit(main(sys.argv))
