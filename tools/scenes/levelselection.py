"""Writes content/scenes/levelSelection.json: the ten level buttons under
Canvas/bg/Panel/Levels (named "1" … "10"), each with its label, its lock
cover "lock" as child index 1 (a button of its own, for the rewarded video
that opens the level) and three star images; the back and weapons-shop
buttons.

Run from the repository root: python3 tools/scenes/levelselection.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenefile import write_scene  # noqa: E402
from shopparts import backdrop, menu_music, plain_button, small_button, title  # noqa: E402
from ui import button, canvas, image, layout, text  # noqa: E402

LEVELS = "/Canvas/bg/Panel/Levels"
STAR_NAMES = ["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"]


def star(n):
    made = image(f"Star{n}", "star", (1, 0.85, 0.1, 1), anchor=(0.5, 0), pos=(-44 + 44 * (n - 1), 14), size=(38, 38))
    made["active"] = False
    made["components"][1]["fields"]["raycastTarget"] = False
    return made


def lock(level):
    cover = plain_button("lock", "观看视频解锁", stretch=((0, 0), (1, 1)), size=(0, 0))
    cover["components"][1]["fields"].update({"sprite": "lock", "color": [0.05, 0.05, 0.08, 0.75]})
    label = cover["children"][0]
    label["components"][1]["fields"]["fontSize"] = 20
    # Under the dimmed level name, above the stars.
    label["components"][0]["fields"].update({"anchorMin": [0, 0.22], "anchorMax": [1, 0.47]})
    cover["active"] = level != 1  # level 1 is always open
    return cover


def level_button(level):
    column, row = (level - 1) % 5, (level - 1) // 5
    made = button(str(level), "", LEVELS, "LevelLockManager", "startLevel", level - 1,
                  pos=(-440 + 220 * column, 90 - 200 * row), size=(180, 170))
    made["children"][0] = text("Label", f"第{level}关", font=34, anchor=(0.5, 1), pos=(0, -30), size=(170, 50))
    made["children"] += [lock(level)] + [star(n) for n in (1, 2, 3)]
    return made


def level_selection():
    manager = {"type": "LevelLockManager", "fields": dict(
        {"buttons": [f"./{level}" for level in range(2, 11)]},
        **{f"OnStarsLevel{STAR_NAMES[level - 1]}": [f"./{level}/Star{n}" for n in (1, 2, 3)]
           for level in range(1, 11)})}
    levels = {"name": "Levels", "components": [layout(size=(1100, 420)), manager],
              "children": [level_button(level) for level in range(1, 11)]}
    return {"objects": [menu_music(), canvas([
        {"name": "bg", "children": [
            backdrop(),
            title("选择关卡"),
            {"name": "Panel", "components": [layout(pos=(0, -30), size=(1140, 460))], "children": [levels]},
            small_button("BackButton", "返回", LEVELS, "LevelLockManager", "backToMain",
                         anchor=(0, 0), pivot=(0, 0), pos=(20, 20)),
            small_button("WeaponsButton", "武器商店", LEVELS, "LevelLockManager", "backToShop",
                         anchor=(1, 0), pivot=(1, 0), pos=(-20, 20)),
        ]}])]}


if __name__ == "__main__":
    write_scene(os.path.join("content", "scenes", "levelSelection.json"), level_selection(), __file__)
