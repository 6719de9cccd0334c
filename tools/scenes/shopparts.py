"""Pieces the menu scenes are made of: the 3D stage the carousel models
stand on, a carousel model, the balance display, a panel, a small button
and the menu music that plays on through every menu. Used by
tools/scenes/shops.py, levelselection.py and menus.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui import button, image, layout, text  # noqa: E402

SEA_BLUE = (0.02, 0.16, 0.3, 1)
PANEL_BLUE = (0.02, 0.12, 0.25, 0.92)


def menu_music():
    """Every menu scene brings the music along: the first copy plays on
    through the menus, the copies of the scenes after it give way to it."""
    return {"name": "MusicManager", "components": [
        {"type": "AudioSource", "fields": {"clip": "generated:menuMusic", "loop": True, "playOnAwake": False,
                                           "music": True}},
        {"type": "MusicManager"}]}


def backdrop(name="Background"):
    return image(name, "", SEA_BLUE, stretch=((0, 0), (1, 1)), size=(0, 0))


def title(words):
    return text("Title", words, font=56, anchor=(0.5, 1), pos=(0, -50), size=(700, 90))


def stage(sea_level=0.3):
    """The camera and light the carousel models are seen with, over the open
    sea under the sky: a still patch of the sea's water the open sea carries
    on to the horizon."""
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.2, -4], "rotation": [8, 0, 0],
         "components": [{"type": "Camera", "fields": {"clearFlags": "skybox", "fieldOfView": 50}}]},
        {"name": "Light", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "fields": {"type": "directional", "intensity": 1.1}}]},
        {"name": "Sea", "position": [0, sea_level, 6], "scale": [3, 1, 3], "components": [
            {"type": "MeshFilter", "fields": {"mesh": "primitive:plane"}},
            {"type": "MeshRenderer", "fields": {"materials": ["seaWater"], "castShadows": False}}]},
    ]


def model(name, mesh, materials, active, rotation=(0, 90, 0), scale=(1, 1, 1)):
    return {"name": name, "active": active, "rotation": list(rotation), "scale": list(scale), "components": [
        {"type": "MeshFilter", "fields": {"mesh": mesh}},
        {"type": "MeshRenderer", "fields": {"materials": materials}}]}


def small_button(name, label, target, script, op, arg=None, pos=(0, 0), size=(200, 64), **place):
    return button(name, label, target, script, op, arg, pos=pos, size=size, **place)


def plain_button(name, label, pos=(0, 0), size=(200, 64), **place):
    """A button whose clicks only code listeners take (the ad wiring's)."""
    made = small_button(name, label, None, None, None, pos=pos, size=size, **place)
    next(c for c in made["components"] if c["type"] == "Button")["fields"]["onClick"] = []
    return made


def balance(extra=()):
    """The balance at the top left: "coins", its digits in "coins/Text"."""
    return {"name": "coins", "components": [
        layout(anchor=(0, 1), pivot=(0, 1), pos=(20, -20), size=(300, 64)),
        {"type": "Image", "fields": {"sprite": "coin", "color": [0.95, 0.78, 0.2, 1]}}],
        "children": [text("Text", "0", font=34, stretch=((0.25, 0), (1, 1)), size=(0, 0))] + list(extra)}


def panel(name, children, size=(720, 440), active=True):
    return {"name": name, "active": active, "components": [
        layout(size=size),
        {"type": "Image", "fields": {"sprite": "panel", "color": list(PANEL_BLUE)}}],
        "children": children}


# The carousel's model stands left of the middle, its description panel to the right.
OFFER_SIZE = (560, 360)
OFFER_POS = (240, -20)


def offer(name, label, words, price, buy, play, buy_arg=None, play_arg=None):
    """One item's description panel with its button set: price label, buy and play buttons.
    `buy` and `play` are (target, script, op); a None `buy` is an item that is always owned."""
    children = [text("Name", label, font=40, anchor=(0.5, 1), pos=(0, -24), size=(500, 60)),
                text("Description", words, font=26, pos=(0, 40), size=(500, 90))]
    if buy:
        children += [text("Price", f"价格：{price}", font=30, pos=(0, -40), size=(400, 50)),
                     small_button("Buy", "购买", *buy, buy_arg, pos=(-120, -110))]
    play_button = small_button("Play", "出发", *play, play_arg, pos=(120 if buy else 0, -110))
    play_button["active"] = not buy
    children.append(play_button)
    made = panel(name, children, size=OFFER_SIZE)
    made["components"][0]["fields"]["anchoredPosition"] = list(OFFER_POS)
    return made


def button_sets(names, offers_path):
    """The till's buyBTNn / playBTNn / priceBTNn fields for items 1 … n."""
    sets = {}
    for n, name in enumerate(names, start=1):
        sets.update({f"buyBTN{n}": offers_path + name + "/Buy", f"playBTN{n}": offers_path + name + "/Play",
                     f"priceBTN{n}": offers_path + name + "/Price"})
    return sets


def shop_controls(name, carousel, script, offers, main_op, other):
    """The group the out-of-cash panel hides: arrows round the model, offers,
    the way back, the way on to the level selection (with the boat already
    chosen, owned or not) and the way to the other shop.
    `other` is (button name, label, operation)."""
    other_name, other_label, other_op = other
    return {"name": name, "children": [
        small_button("LeftButton", "<", carousel, script, "moveLeft", pos=(-580, -20), size=(90, 90)),
        small_button("RightButton", ">", carousel, script, "moveRight", pos=(-120, -20), size=(90, 90)),
        {"name": "Descriptions", "children": offers},
        small_button("MainButton", "主菜单", carousel, script, main_op, anchor=(0, 0), pivot=(0, 0), pos=(20, 20)),
        small_button("LevelsButton", "选择关卡", carousel, script, "toLevelSelection", anchor=(0.5, 0),
                     pivot=(0.5, 0), pos=(0, 20), size=(240, 64)),
        small_button(other_name, other_label, carousel, script, other_op, anchor=(1, 0), pivot=(1, 0), pos=(-20, 20)),
    ]}
