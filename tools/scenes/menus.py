"""Writes the scenes around the levels: content/scenes/splash.json (title art
for four seconds), startMenu.json (sound switch, the way to the level
selection and both shops, a link, quit, an ad button, the menu music and
the rewarded-video wiring that outlives it) and loading.json (the progress
bar of the gameplay scene's load).

Run from the repository root: python3 tools/scenes/menus.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import sounds  # noqa: E402
from scenefile import write_scene  # noqa: E402
from shopparts import menu_music  # noqa: E402
from ui import button, canvas, image, layout, settings_button, settings_menu, text  # noqa: E402

SEA_BLUE = (0.02, 0.16, 0.3, 0.45)  # the open sea drawn behind the menus shows through
MENU = "/SocailManager"
LINK = "https://example.com/sharksea"


def backdrop():
    return image("Background", "", SEA_BLUE, stretch=((0, 0), (1, 1)), size=(0, 0))


def title(y):
    return text("Title", "鲨鱼海", font=72, anchor=(0.5, 1), pos=(0, y), size=(700, 110))


def menu_button(name, label, op, arg=None, pos=(0, 0), size=(320, 80), **place):
    return button(name, label, MENU, "SocailManager", op, arg, pos=pos, size=size, **place)


def before_click(btn, op):
    """Adds a call of a start-menu operation ahead of the button's own."""
    click = next(c for c in btn["components"] if c["type"] == "Button")
    click["fields"]["onClick"].insert(0, {"target": MENU, "script": "SocailManager", "op": op})
    return btn


def ad_button():
    """A plain rewarded video, marked in the store when watched."""
    made = button("AdButton", "观看广告", ".", "ButtonAD", "AdClick", anchor=(0, 0), pivot=(0, 0),
                  pos=(260, 20), size=(220, 70))
    made["components"].append({"type": "ButtonAD"})
    return made


def splash():
    return {"objects": [
        {"name": "SplashManager", "components": [{"type": "SplashManager"}]},
        menu_music(),
        canvas([
            backdrop(),
            image("TitleArt", "sharkTitle", pos=(0, 60), size=(520, 300)),
            title(-40),
        ]),
    ]}


def start_menu():
    corner = {"anchor": (1, 1), "size": (220, 70)}
    sound_on = menu_button("SoundOnBtn", "开启声音", "SoundOn", pos=(-20, -20), **corner)
    sound_on["active"] = False  # the menu opens with the sound on
    sound_off = menu_button("SoundOffBtn", "关闭声音", "SoundOff", pos=(-20, -20), **corner)
    return {"objects": [
        {"name": "SocailManager", "components": [{"type": "SocailManager", "fields": {
            "SoundOnBtn": "/Canvas/SoundOnBtn", "SoundOffBtn": "/Canvas/SoundOffBtn"}}]},
        menu_music(),
        {"name": "Ads_Manager", "components": [{"type": "Ads_Manager"}]},
        settings_menu(),
        canvas([
            backdrop(),
            title(-60),
            before_click(menu_button("PlayButton", "开始游戏", "gotoLevel", "levelSelection", pos=(0, 90)),
                         "getUserName"),
            menu_button("ShopButton", "船只商店", "gotoLevel", "shop", pos=(-180, -20)),
            menu_button("WeaponsShopButton", "武器商店", "gotoLevel", "WeaponsShop", pos=(180, -20)),
            menu_button("QuitButton", "退出游戏", "quitGame", pos=(0, -130)),
            menu_button("LinkButton", "更多游戏", "openThisLink", LINK, anchor=(0, 0), pos=(20, 20),
                        size=(220, 70)),
            ad_button(),
            menu_button("SwimmerDemoButton", "游泳演示", "gotoLevel", "swimmerDemo", anchor=(1, 0), pos=(-20, 20),
                        size=(220, 70)),
            sound_on,
            sound_off,
            settings_button(anchor=(0, 1), pos=(20, -20), size=(220, 70)),
        ]),
    ]}


def progress_bar(value=0):
    return {"name": "LoadingSlider", "components": [
        layout(pos=(0, -120), size=(800, 36)),
        {"type": "Image", "fields": {"sprite": "bar", "color": [0.1, 0.45, 0.75, 1], "raycastTarget": False}},
        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": value}}]}


def loading_look(bar_value=0):
    """The loading screen's title, text and bar; the level's cover shows them too."""
    return [title(-60), text("LoadingText", "加载中....", font=40, pos=(0, -50), size=(600, 60)),
            progress_bar(bar_value)]


def loading():
    return {"objects": [
        sounds.music("Music", "generated:loadingMusic", 0.4),
        {"name": "LoadingManager", "components": [{"type": "LoadingManager", "fields": {
            "LevelName": "gameplay", "loadingText": "/Canvas/LoadingText",
            "loadingSlider": "/Canvas/LoadingSlider"}}]},
        canvas([backdrop()] + loading_look()),
    ]}


SCENES = {"splash": splash, "startMenu": start_menu, "loading": loading}

if __name__ == "__main__":
    for name, build in SCENES.items():
        write_scene(os.path.join("content", "scenes", name + ".json"), build(), __file__)
