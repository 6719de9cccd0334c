"""Writes content/scenes/gameplay.json: the level controller, the level timer
and the canvas with the clock, the pause button and the five panels.

Run from the repository root: python3 tools/scenes/gameplay.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui import button, canvas, image, text  # noqa: E402

GM = "/GameManager"
PANEL_SIZE = (720, 460)


def gm_button(name, label, op, x):
    return button(name, label, GM, "GameManager", op, pos=(x, 50), size=(200, 70),
                  anchor=(0.5, 0), pivot=(0.5, 0))


def panel(name, title, buttons, extra=()):
    return {"name": name, "components": [
        {"type": "RectLayout", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                          "anchoredPosition": [0, 0], "sizeDelta": list(PANEL_SIZE)}},
        {"type": "Image", "fields": {"sprite": "panel", "color": [0.02, 0.12, 0.25, 0.9]}}],
        "children": [text("Title", title, font=44, anchor=(0.5, 1), pos=(0, -30), size=(600, 70))]
        + list(extra) + buttons}


def restart(x):
    return gm_button("RestartButton", "重新开始", "restartGame", x)


def main_menu(x):
    return gm_button("MainButton", "主菜单", "backToMain", x)


def stars():
    return {"name": "Stars", "components": [
        {"type": "RectLayout", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                          "anchoredPosition": [0, -110], "sizeDelta": [360, 100]}}],
        "children": [image(f"Star{i + 1}", "star", (1, 0.85, 0.1, 1), pos=(-120 + 120 * i, 0), size=(90, 90))
                     for i in range(3)]}


def scene():
    panels_path = "/Canvas/"
    return {"objects": [
        {"name": "GameManager", "components": [{"type": "GameManager", "fields": {
            "mMarlinor": "levels", "mTimeManager": "/TimeManager",
            "cashEarn": panels_path + "LevelCompletePanel/Reward",
            "pauseMenu": panels_path + "PausePanel", "levelFailedMenu": panels_path + "LevelFailedPanel",
            "levelCompleteMenu": panels_path + "LevelCompletePanel", "timesUp": panels_path + "TimesUpPanel",
            "objectiveMenu": panels_path + "ObjectivePanel",
            "objText": panels_path + "ObjectivePanel/ObjectiveText",
            "onStars": [panels_path + f"LevelCompletePanel/Stars/Star{i}" for i in (1, 2, 3)]}}]},
        {"name": "TimeManager", "components": [{"type": "TimeManager", "fields": {
            "mMarlinor": "levels", "mGameManager": GM, "timeText": "/Canvas/Clock"}}]},
        canvas([
            text("Clock", "00:02:00", font=40, anchor=(0.5, 1), pos=(0, -20), size=(260, 60)),
            button("PauseButton", "暂停", GM, "GameManager", "pauseGame",
                   anchor=(1, 1), pos=(-20, -20), size=(140, 60)),
            panel("ObjectivePanel", "任务目标", [gm_button("StartButton", "开始", "readForGame", 0)],
                  [text("ObjectiveText", "", font=30, pos=(0, 20), size=(640, 180))]),
            panel("PausePanel", "游戏暂停", [gm_button("ResumeButton", "继续", "resumeGame", -120), main_menu(120)]),
            panel("LevelCompletePanel", "任务完成",
                  [restart(-220), gm_button("NextButton", "下一关", "nextLevel", 0), main_menu(220)],
                  [stars(), text("Reward", "", font=34, pos=(0, -10), size=(600, 60))]),
            panel("LevelFailedPanel", "任务失败", [restart(-120), main_menu(120)]),
            panel("TimesUpPanel", "时间到", [restart(-120), main_menu(120)]),
        ]),
    ]}


if __name__ == "__main__":
    out = os.path.join("content", "scenes", "gameplay.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", out)
