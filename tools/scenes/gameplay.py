"""Writes content/scenes/gameplay.json: the level controller, the level timer
and the canvas with the clock, the pause button and the five panels.

Run from the repository root: python3 tools/scenes/gameplay.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui import button, canvas, image, text  # noqa: E402
import scenery  # noqa: E402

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


# Where each level starts and where its final destination lies (docs/levels.md).
LEVELS = [
    ((0, 0), (0, 200)), ((400, 0), (400, 180)), ((800, 0), (800, 160)), ((1200, 0), (1200, 250)),
    ((1600, 0), (1600, 140)), ((2000, 0), (2000, 260)), ((2400, 0), (2400, 40)), ((2800, 0), (2800, 300)),
    ((3200, 0), (3260, 160)), ((3600, 0), (3600, 400)),
]
BOAT = "/PlayerHolder/PlayerBoat"


def boat():
    return {"name": "PlayerHolder", "children": [{
        "name": "PlayerBoat", "tag": "Player", "position": [0, 0.5, 0],
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 800}},
            {"type": "BoxCollider", "fields": {"size": [2, 0.6, 4]}},
            {"type": "BoatController", "fields": {
                "hullPoints": [[-1, 0, -2], [1, 0, -2], [-1, 0, 2], [1, 0, 2], [0, 0, 0]],
                "draft": 0.25, "engineTorque": 4000, "engineRPM": 5000, "topSpeed": 12}}],
        "children": [{"name": "CarCamera", "tag": "MainCamera", "position": [0, 4, -9], "rotation": [15, 0, 0],
                      "components": [scenery.camera()]},
                     {"name": "Girl", "position": [-0.4, 0.5, -0.5]},
                     {"name": "Boy", "position": [0.4, 0.5, -0.5]}] + scenery.hull()}]}


def running_shark(name, position, speed):
    return {"name": name, "tag": "Sharks", "position": list(position), "scale": [1.5, 1.5, 1.5], "components": [
        scenery.shark_body(),
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 1}},
        {"type": "Animator", "fields": {"controller": "runningShark"}},
        {"type": "RunningSharks", "fields": {"MinDist": 5, "MoveSpeed": speed, "animator": ".",
                                             "PlayerBoat": BOAT}}]}


# Sharks of each level: a running shark off to the side, too slow to catch a
# boat that keeps going.
SHARKS = {1: [running_shark("RunningShark1", (480, -0.5, 150), 2)]}


def failure_sequence():
    """The failure holder: the cue activates its first child, which plays three shots."""
    shots = [{"name": f"Shot{i}", "active": False, "position": [0, 3, -6], "components": [scenery.camera()]}
             for i in (1, 2, 3)]
    return {"name": "FailureHolder", "tag": "LevelFailVideo", "children": [
        {"name": "FailureSequence", "active": False, "components": [
            {"type": "LevelFailedVideoManager", "fields": {
                "Video1": "./Shot1", "Video2": "./Shot2", "Video3": "./Shot3",
                "mGameManager": GM, "dummyPlayer": "/DummyPlayer", "KestoCamera": BOAT + "/CarCamera"}}],
         "children": shots}]}


def level_group(index, start, end):
    return {"name": f"Level{index + 1}", "active": False, "children": SHARKS.get(index, []) + [
        scenery.islands(start, end, index),
        {"name": "Destination", "position": [end[0], 0, end[1]], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [16, 6, 6]}},
            {"type": "DestinationManager", "fields": {
                "carCamra": BOAT + "/CarCamera", "DestinationCamra": "./DestinationCamera",
                "Tag": "Player", "objectiveMenu": "/Canvas/ObjectivePanel"}}],
         "children": [{"name": "DestinationCamera", "position": [8, 6, -12], "rotation": [20, -30, 0],
                       "components": [scenery.camera()]}]}]}


def level_setup():
    return {"name": "PlayerPositionManager", "components": [{"type": "PlayerPositionManager", "fields": {
        "playerPositions": [f"/StartPoints/Start{i + 1}" for i in range(len(LEVELS))],
        "levelItems": [f"/Levels/Level{i + 1}" for i in range(len(LEVELS))],
        "playerHolder": "/PlayerHolder", "Girl": BOAT + "/Girl", "Boy": BOAT + "/Boy",
        "blockOut": "/Canvas/BlockOut", "boatToManBtn": "/Canvas/BoatToManButton",
        "SharkCounterText": "/Canvas/SharkCounter"}}]}


def scene():
    panels_path = "/Canvas/"
    return {"objects": scenery.look() + [
        level_setup(),
        boat(),
        {"name": "StartPoints", "children": [
            {"name": f"Start{i + 1}", "position": [start[0], 0.5, start[1]]} for i, (start, _) in enumerate(LEVELS)]},
        {"name": "Levels", "children": [level_group(i, s, e) for i, (s, e) in enumerate(LEVELS)]},
        failure_sequence(),
        {"name": "DummyPlayer", "active": False},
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
            text("SharkCounter", "鲨鱼 0/0", font=32, anchor=(0, 1), pos=(20, -20), size=(260, 60), pivot=(0, 1)),
            button("BoatToManButton", "上岸", GM, "GameManager", "pauseGame",
                   anchor=(1, 0), pos=(-20, 20), size=(140, 60), pivot=(1, 0)),
            image("BlockOut", "cover", (0, 0, 0, 1), stretch=((0, 0), (1, 1)), size=(0, 0)),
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
