"""The gameplay scene's canvas, laid out for a 1280x720 screen: the clock,
the shark counter, the pause and leave-boat buttons, the driving controls
(three control sets and the control-mode buttons), the minimap, the danger
warning, the cover shown until the boat is placed, and the five panels;
beside the canvas, the minimap's camera."""
import sounds
from gameplay_parts import GM
from menus import loading_look
from ui import button, canvas, image, layout, settings_button, settings_menu, text

PANEL_SIZE = (720, 460)
SETUP = "/TruckSwitchManager"


def gm_button(name, label, op, x):
    return button(name, label, GM, "GameManager", op, pos=(x, 50), size=(200, 70),
                  anchor=(0.5, 0), pivot=(0.5, 0))


def panel(name, title, buttons, extra=(), cue=None):
    """A centred panel, opaque: what lies under it on the canvas (the danger
    warning, the controls) never shows through; the world moves on around it.
    `cue` is heard as it opens."""
    sound = [sounds.source(cue)] if cue else []
    return {"name": name, "components": [
        layout(pos=(0, 0), size=PANEL_SIZE),
        {"type": "Image", "fields": {"sprite": "panel", "color": [0.02, 0.12, 0.25, 1]}}] + sound,
        "children": [text("Title", title, font=44, anchor=(0.5, 1), pos=(0, -30), size=(600, 70))]
        + list(extra) + buttons}


def pause_settings():
    return settings_button(pos=(0, 50), size=(200, 70), anchor=(0.5, 0), pivot=(0.5, 0))


def restart(x):
    return gm_button("RestartButton", "重新开始", "restartGame", x)


def main_menu(x):
    return gm_button("MainButton", "主菜单", "backToMain", x)


def stars():
    return {"name": "Stars", "components": [layout(anchor=(0.5, 1), pos=(0, -110), size=(360, 100))],
            "children": [image(f"Star{i + 1}", "star", (1, 0.85, 0.1, 1), pos=(-120 + 120 * i, 0), size=(90, 90))
                         for i in range(3)]}


def control_sets():
    """Steering wheel, arrow buttons and the gamepad's hint (the phone's tilt
    set), one shown at a time, chosen by the three mode buttons. The boat
    itself follows the "Vertical" and "Horizontal" axes (keys, sticks)."""
    corner = {"anchor": (0, 0), "pivot": (0, 0)}
    wheel = {"name": "Wheel", "components": [layout(pos=(30, 30), size=(220, 220), **corner)], "children": [
        image("WheelImage", "steeringWheel", (0.9, 0.9, 0.9, 0.8), stretch=((0, 0), (1, 1)), size=(0, 0))]}
    arrows = {"name": "Buttons", "active": False, "components": [layout(pos=(30, 30), size=(300, 140), **corner)],
              "children": [image("Left", "arrowLeft", (1, 1, 1, 0.8), anchor=(0, 0.5), pos=(10, 0), size=(120, 120)),
                           image("Right", "arrowRight", (1, 1, 1, 0.8), anchor=(1, 0.5), pos=(-10, 0),
                                 size=(120, 120))]}
    tilt = {"name": "Tilt", "active": False, "components": [layout(pos=(30, 30), size=(300, 80), **corner)],
            "children": [text("TiltHint", "用手柄摇杆转向", font=28, stretch=((0, 0), (1, 1)), size=(0, 0))]}
    mode = {"anchor": (0, 1), "pivot": (0, 1), "size": (150, 56)}
    return {"name": "Controls", "components": [layout(stretch=((0, 0), (1, 1)), size=(0, 0))], "children": [
        wheel, arrows, tilt,
        button("WheelMode", "方向盘", SETUP, "TruckSwitchManager", "useWheelNow", pos=(20, -100), **mode),
        button("KeysMode", "按键", SETUP, "TruckSwitchManager", "useKeysNow", pos=(20, -166), **mode),
        button("PadMode", "手柄", SETUP, "TruckSwitchManager", "usePadNow", pos=(20, -232), **mode),
        button("PowerButton", "加速", SETUP, "TruckSwitchManager", "changePower",
               anchor=(1, 0), pivot=(1, 0), pos=(-20, 100), size=(140, 60))]}


def minimap():
    return {"name": "Minimap", "components": [
        layout(anchor=(1, 1), pivot=(1, 1), pos=(-20, -100), size=(200, 200)),
        {"type": "Image", "fields": {"sprite": "minimap", "color": [0.05, 0.25, 0.45, 0.7]}},
        {"type": "MinimapController", "fields": {"scale": 1, "mapSize": [200, 200], "markerKinds": [
            {"tag": "Sharks", "sprite": "sharkDot", "color": [1, 0.1, 0.1, 1]},
            {"tag": "SharkFinishLine", "sprite": "lineDot", "color": [1, 1, 0, 1]}]}},
        {"type": "RawImage"},
        {"type": "UiMarks"}]}


MINIMAP_VIEW = "minimapView"


def minimap_camera():
    """Films the sea from above for the minimap, into the texture the map
    draws under its markers; placed over the followed boat as each frame is
    drawn. Not tagged "MainCamera": it is no view of the player's and takes
    none of the full-screen cameras' looks; it draws evenly lit, so the map
    reads the same at night."""
    return {"name": "MinimapCamera", "position": [0, 80, 0], "rotation": [90, 0, 0], "components": [
        {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 100, "nearClipPlane": 1,
                                      "farClipPlane": 400, "depth": -1, "targetTexture": MINIMAP_VIEW,
                                      "evenLight": True}},
        {"type": "MinimapCamera", "fields": {"map": "/Canvas/Minimap", "height": 80}}]}


def danger_image():
    """The warning of the level 1 ambush, shown while the sharks wake."""
    warning = image("DangerImage", "panel", (0.55, 0.05, 0.04, 0.85), pos=(0, 120), size=(400, 120))
    warning["active"] = False
    warning["components"].append(sounds.source(sounds.SHARK_WARNING))
    warning["children"] = [image("Sign", "warning", (0.95, 0.2, 0.1, 1), anchor=(0, 0.5), pos=(60, 0), size=(96, 96)),
                           text("Label", "危险！鲨鱼来了", font=40, stretch=((0.25, 0), (1, 1)), size=(0, 0))]
    return warning


# Where the loading screen's bar stands when the level comes in (its load
# done, held at 0.9 until let in) and the set-up's wait before it places the boat.
LOADED = 0.9
SETUP_SECONDS = 0.2


def cover():
    """Until the set-up has placed the boat, the level shows the loading
    screen: opaque, over everything else on the canvas, its bar running on
    to full (LoadingCover)."""
    made = image("BlockOut", "cover", (0.03, 0.14, 0.27, 1), stretch=((0, 0), (1, 1)), size=(0, 0))
    made["components"].append({"type": "LoadingCover", "fields": {
        "loadingSlider": "./LoadingSlider", "fromValue": LOADED, "setupSeconds": SETUP_SECONDS}})
    made["children"] = loading_look(LOADED)
    return made


def objects():
    return [settings_menu(), canvas([
        text("Clock", "00:02:00", font=40, anchor=(0.5, 1), pos=(0, -20), size=(260, 60)),
        text("SharkCounter", "鲨鱼: 0/0", font=32, anchor=(0, 1), pos=(20, -20), size=(260, 60), pivot=(0, 1)),
        control_sets(),
        minimap(),
        danger_image(),
        button("BoatToManButton", "上岸", GM, "GameManager", "pauseGame",
               anchor=(1, 0), pos=(-20, 20), size=(140, 60), pivot=(1, 0)),
        button("PauseButton", "暂停", GM, "GameManager", "pauseGame",
               anchor=(1, 1), pos=(-20, -20), size=(140, 60)),
        panel("ObjectivePanel", "任务目标", [gm_button("StartButton", "开始", "readForGame", 0)],
              [text("ObjectiveText", "", font=30, pos=(0, 20), size=(640, 180))]),
        panel("PausePanel", "游戏暂停", [gm_button("ResumeButton", "继续", "resumeGame", -220), pause_settings(),
                                       main_menu(220)]),
        panel("LevelCompletePanel", "任务完成",
              [restart(-220), gm_button("NextButton", "下一关", "nextLevel", 0), main_menu(220)],
              [stars(), text("Reward", "", font=34, pos=(0, -10), size=(600, 60))], cue="generated:levelComplete"),
        panel("LevelFailedPanel", "任务失败", [restart(-120), main_menu(120)], cue="generated:levelFailed"),
        # The clock above says "时间到"; the panel says what it means.
        panel("TimesUpPanel", "任务失败", [restart(-120), main_menu(120)],
              [text("Hint", "没能在限定时间内抵达。", font=30, pos=(0, 20), size=(640, 90))], cue="generated:levelFailed"),
        cover(),
    ]), minimap_camera()]
