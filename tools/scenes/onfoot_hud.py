"""The on-foot HUD of the gameplay scene, laid out for 1280x720 (it scales
with the screen): the vitals, the hotbar with the ammunition of the thing in
hand, the crosshair with the look's prompt, the message line, the keys'
hint, the damage screens, the inventory window and the icon studio that
films every item for the icons.

ashore.py puts these on /FPSCanvas.
"""
import json
import os

PLAYER = "/FirstPersonPlayer"
HUD = "/FPSCanvas/HUD"
HOTBAR = "/FPSCanvas/Controls"
INVENTORY = HUD + "/Inventory"
CRAFTING_WINDOW = HUD + "/Crafting/Window"
CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

HOTBAR_SLOTS, INVENTORY_SLOTS, INVENTORY_COLUMNS = 8, 24, 6
# The windows (inventory at the left, crafting at the right) stand between
# the message line and the top: 136 … 680 of the 720.
WINDOW_HEIGHT, WINDOW_Y = 544, 48
ICON_GRID = 6  # the icon texture is square: 6 × 6 cells, the items row by row
ICON_STUDIO_AT = (0, 3000, 0)  # far above the sea, out of every view's reach


def layout(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 40), pivot=None, stretch=None):
    lo, hi = (stretch if stretch else (anchor, anchor))
    return {"type": "RectLayout", "fields": {"anchorMin": list(lo), "anchorMax": list(hi),
                                             "pivot": list(pivot if pivot else anchor),
                                             "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def label(name, words, font=22, align="middleLeft", color=(1, 1, 1, 1), **place):
    return {"name": name, "components": [layout(**place), {"type": "Text", "fields": {
        "text": words, "fontSize": font, "alignment": align, "color": list(color), "raycastTarget": False}}]}


def fill(size=(0, 0)):
    return layout(stretch=((0, 0), (1, 1)), size=size)


def slot(name, size, key, bindings, **place):
    """One item slot: its tile (a button), the item's icon, name and count, and its key."""
    children = [
        {"name": "Icon", "components": [fill((-10, -10)), {"type": "RawImage"}]},
        label("Name", "", font=12, align="lowerCenter", stretch=((0, 0), (1, 1)), size=(-4, -4)),
        label("Count", "", font=15, align="upperRight", stretch=((0, 0), (1, 1)), size=(-8, -6)),
    ]
    if key:
        children.append(label("Key", key, font=13, align="upperLeft", stretch=((0, 0), (1, 1)), size=(-8, -6)))
    return {"name": name, "components": [
        layout(size=size, **place),
        {"type": "Image", "fields": {"sprite": "button", "color": [0.1, 0.3, 0.45, 0.8]}},
        {"type": "Button", "fields": {"onClick": bindings}}], "children": children}


# ---- the HUD ----

def bar(name, colour, y):
    return {"name": name + "Row", "components": [layout(anchor=(0, 0), pos=(20, y), size=(300, 26), pivot=(0, 0))],
            "children": [label("Label", {"Health": "生命", "Stamina": "体力", "Thirst": "口渴", "Hunger": "饥饿"}[name],
                               anchor=(0, 0.5), pos=(0, 0), size=(90, 26), pivot=(0, 0.5)),
                         {"name": name + "Bar", "components": [
                             layout(anchor=(0, 0.5), pos=(94, 0), size=(200, 18), pivot=(0, 0.5)),
                             {"type": "Image", "fields": {"color": list(colour), "type": "filled",
                                                          "fillMethod": "horizontal"}}]}]}


def vitals():
    return {"name": "Vitals", "components": [
        layout(anchor=(0, 0), pos=(0, 0), size=(340, 150), pivot=(0, 0)),
        {"type": "VitalsHud", "fields": {
            "m_Player": PLAYER, "m_HealthBar": "./HealthRow/HealthBar", "m_StaminaBar": "./StaminaRow/StaminaBar",
            "m_ThirstBar": "./ThirstRow/ThirstBar", "m_HungerBar": "./HungerRow/HungerBar"}}],
        "children": [bar("Health", (0.85, 0.15, 0.15, 1), 110), bar("Stamina", (0.9, 0.8, 0.2, 1), 80),
                     bar("Thirst", (0.2, 0.5, 0.95, 1), 50), bar("Hunger", (0.55, 0.35, 0.15, 1), 20)]}


def damage_screens():
    blood = {"name": "BloodScreen", "components": [
        fill(), {"type": "Image", "fields": {"color": [0.6, 0, 0, 0], "raycastTarget": False}},
        {"type": "ImageFader", "fields": {"m_MinAlpha": 0.2, "m_FadeInSpeed": 6, "m_FadeOutSpeed": 1.5}}]}
    arrow = {"name": "DamageIndicator", "components": [
        layout(size=(40, 60)),
        {"type": "Image", "fields": {"color": [0.9, 0.1, 0.1, 0], "raycastTarget": False}},
        {"type": "ImageFader", "fields": {"m_MinAlpha": 1, "m_FadeInSpeed": 10, "m_FadeOutSpeed": 1,
                                          "m_FadeOutPause": 1}}]}
    return [blood, arrow]


def hud_texts():
    crosshair = {"name": "Crosshair", "components": [
        layout(size=(6, 6)), {"type": "Image", "fields": {"color": [1, 1, 1, 0.8], "raycastTarget": False}}]}
    prompt = label("Prompt", "", font=24, align="middleCenter", pos=(0, -60), size=(600, 40))
    prompt["components"].append({"type": "InteractionPrompt", "fields": {"m_Player": PLAYER}})
    hint = label("Hint", "Tab 背包 · E 互动 · R 装弹 · 1-8 滚轮 换手 · B 回船 · Esc 暂停", font=14,
                 align="middleCenter", anchor=(0.5, 0), pos=(0, 2), size=(580, 20), pivot=(0.5, 0))
    return [crosshair, prompt, hint]


def message():
    """Between the hotbar and the windows, drawn over everything of the HUD."""
    line = label("Message", "", font=22, align="middleCenter", anchor=(0.5, 0), pos=(0, 94), size=(560, 30),
                 pivot=(0.5, 0))
    line["components"].append({"type": "HudMessage"})
    return line


def hotbar():
    """The hotbar at the bottom: a click on a slot (with the pointer free) takes it in hand."""
    width, gap = 64, 6
    left = -((width + gap) * HOTBAR_SLOTS - gap) / 2 + width / 2
    slots = [slot(f"Slot{i + 1}", (width, width), str(i + 1),
                  [{"target": PLAYER + "/Controls", "script": "HotbarSelector", "op": "SelectSlot", "arg": i}],
                  anchor=(0.5, 0), pos=(left + (width + gap) * i, 24), pivot=(0.5, 0)) for i in range(HOTBAR_SLOTS)]
    # On a dark tile of its own, readable over whatever is held; hidden while it says nothing.
    ammo = label("Ammo", "", font=26, align="middleCenter", anchor=(0.5, 0), pos=(300, 24), size=(150, 64),
                 pivot=(0, 0))
    ammo["active"] = False
    ammo["components"].insert(1, {"type": "Image", "fields": {"sprite": "button", "color": [0.02, 0.1, 0.2, 0.8],
                                                             "raycastTarget": False}})
    return {"name": "Controls", "components": [
        fill(), {"type": "HotbarHud", "fields": {"m_Player": PLAYER, "m_Slots": [f"./Slot{i + 1}" for i in
                                                                                range(HOTBAR_SLOTS)],
                                                 "m_Ammo": "./Ammo"}}],
        "children": slots + [ammo]}


# ---- the inventory window ----

def inventory():
    """The window at the left (the crafting window opens beside it, at the right)."""
    size, gap = 80, 6
    grid = [slot(f"Slot{i + 1}", (size, size), "",
                 [{"target": INVENTORY, "script": "InventoryWindow", "op": "PressSlot", "arg": i}],
                 anchor=(0, 1), pivot=(0, 1),
                 pos=(15 + (size + gap) * (i % INVENTORY_COLUMNS), -58 - (size + gap) * (i // INVENTORY_COLUMNS)))
            for i in range(INVENTORY_SLOTS)]
    small, small_gap = 60, 5
    bar_slots = [slot(f"Hotbar{i + 1}", (small, small), str(i + 1),
                      [{"target": INVENTORY, "script": "InventoryWindow", "op": "PressSlot",
                        "arg": INVENTORY_SLOTS + i}],
                      anchor=(0, 1), pivot=(0, 1), pos=(12 + (small + small_gap) * i, -436))
                 for i in range(HOTBAR_SLOTS)]
    close = {"name": "CloseButton", "components": [
        layout(anchor=(1, 1), pivot=(1, 1), pos=(-10, -10), size=(90, 40)),
        {"type": "Image", "fields": {"sprite": "button", "color": [0.1, 0.3, 0.45, 0.85]}},
        {"type": "Button", "fields": {"onClick": [{"target": INVENTORY, "script": "InventoryWindow",
                                                   "op": "Toggle"}]}}],
        "children": [label("Label", "关闭", font=20, align="middleCenter", stretch=((0, 0), (1, 1)), size=(0, 0))]}
    window = {"name": "Window", "active": False, "components": [
        layout(anchor=(0, 0.5), pivot=(0, 0.5), pos=(20, WINDOW_Y), size=(540, WINDOW_HEIGHT)),
        {"type": "Image", "fields": {"sprite": "panel", "color": [0.02, 0.1, 0.2, 0.92]}}],
        "children": grid + bar_slots + [
            label("Title", "背包", font=30, align="middleLeft", anchor=(0, 1), pivot=(0, 1), pos=(18, -12),
                  size=(200, 44)),
            label("HotbarTitle", "快捷栏", font=20, align="middleLeft", anchor=(0, 1), pivot=(0, 1),
                  pos=(15, -404), size=(200, 30)),
            label("Help", "点击拿起，再点击放下 · 方向键和回车也可以 · 数字键放入快捷栏",
                  font=14, align="upperLeft", anchor=(0, 1), pivot=(0, 1), pos=(15, -500), size=(510, 40)),
            close]}
    return {"name": "Inventory", "components": [
        fill(), {"type": "InventoryWindow", "fields": {
            "m_Window": "./Window", "m_CraftingWindow": CRAFTING_WINDOW, "m_Inventory": PLAYER + "/Inventory",
            "m_InventorySlots": [f"./Window/Slot{i + 1}" for i in range(INVENTORY_SLOTS)],
            "m_HotbarSlots": [f"./Window/Hotbar{i + 1}" for i in range(HOTBAR_SLOTS)],
            "m_Columns": INVENTORY_COLUMNS}}],
        "children": [window]}


# ---- the icon studio ----

def _items():
    with open(os.path.join(CONTENT, "items.json"), encoding="utf-8") as f:
        return json.load(f)["items"]


# Each item's model in its icon: a weapon's own mesh, else a primitive
# (mesh, size, turn about x, y, z, material).
WEAPON_MESHES = {"Wooden Bow": ("bow", 1.2), "Hunting Rifle": ("huntingRifle", 1.6), "Iron Spear": ("ironSpear", 1.9),
                 "Assault Rifle": ("rifle", 1.5), "Revolver": ("revolver", 0.4), "Shotgun": ("shotgun", 1.6),
                 "Wooden Spear": ("woodenSpear", 1.9)}
SHAPES = {
    "Arrow": ("primitive:box", (0.8, 0.05, 0.05), (0, 0, 35), "dock"),
    "Rifle Ammo": ("primitive:box", (0.5, 0.3, 0.3), (20, 30, 0), "shark"),
    "Revolver Ammo": ("primitive:box", (0.45, 0.3, 0.3), (20, 30, 0), "paintYellow"),
    "Shotgun Shells": ("primitive:cylinder", (0.25, 0.35, 0.25), (0, 0, 20), "paintRed"),
    "Wood": ("primitive:cylinder", (0.3, 0.4, 0.3), (0, 0, 70), "dock"),
    "Stone": ("primitive:sphere", (0.55, 0.45, 0.5), (0, 0, 0), "shark"),
    "Rope": ("primitive:cylinder", (0.5, 0.12, 0.5), (60, 0, 0), "sand"),
    "Cloth": ("primitive:box", (0.6, 0.1, 0.5), (50, 20, 0), "paintWhite"),
    "Coconut": ("primitive:sphere", (0.5, 0.5, 0.5), (0, 0, 0), "dock"),
    "Cooked Fish": ("primitive:sphere", (0.7, 0.3, 0.3), (0, 0, 15), "ember"),
    "Water Bottle": ("primitive:cylinder", (0.25, 0.35, 0.25), (0, 0, 0), "boy"),
    "Torch": ("primitive:cylinder", (0.08, 0.4, 0.08), (0, 0, -30), "ember"),
    "Burning Log": ("primitive:cylinder", (0.2, 0.35, 0.2), (0, 0, 70), "ember"),
    "Leather Vest": ("primitive:box", (0.55, 0.6, 0.2), (0, 20, 0), "dock"),
    "Leather Pants": ("primitive:box", (0.45, 0.7, 0.2), (0, 20, 0), "dock"),
    "Straw Hat": ("primitive:cylinder", (0.7, 0.08, 0.7), (25, 0, 0), "paintYellow"),
    "Wooden Foundation": ("primitive:box", (0.7, 0.2, 0.7), (30, 40, 0), "dock"),
    "Wooden Wall": ("primitive:box", (0.7, 0.6, 0.1), (0, 30, 0), "dock"),
    "Sleeping Bag": ("primitive:box", (0.7, 0.2, 0.4), (30, 20, 0), "grass"),
    "Campfire": ("primitive:cylinder", (0.6, 0.15, 0.6), (30, 0, 0), "ember"),
    "Bandage": ("primitive:cylinder", (0.35, 0.25, 0.35), (70, 0, 0), "paintWhite"),
}


def _icon_model(index, item):
    column, row = index % ICON_GRID, index // ICON_GRID
    centre = [column + 0.5 - ICON_GRID / 2, ICON_GRID / 2 - row - 0.5, 0]
    name = item["name"]
    if name in WEAPON_MESHES:
        mesh, length = WEAPON_MESHES[name]
        scale = 0.85 / length
        # Barrel or point along +Z: turned to lie across the cell, tip up and right.
        return {"name": f"Icon{index}", "position": centre, "rotation": [0, 90, 35], "scale": [scale] * 3,
                "components": [{"type": "MeshFilter", "fields": {"mesh": "procedural:" + mesh}},
                               {"type": "MeshRenderer", "fields": {"materials": ["shopWeapon"]}}]}
    mesh, size, turn, material = SHAPES[name]
    return {"name": f"Icon{index}", "position": centre, "rotation": list(turn), "scale": list(size),
            "components": [{"type": "MeshFilter", "fields": {"mesh": mesh}},
                           {"type": "MeshRenderer", "fields": {"materials": [material], "castShadows": False}}]}


def icon_studio():
    """A camera films one model per item, each in its cell of the icon texture."""
    items = _items()
    assert len(items) <= ICON_GRID * ICON_GRID, "more items than icon cells"
    camera = {"name": "Camera", "position": [0, 0, -5], "components": [
        {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": ICON_GRID / 2, "nearClipPlane": 1,
                                      "farClipPlane": 10, "depth": -2, "targetTexture": "itemIcons",
                                      "clearFlags": "solidColor", "backgroundColor": [0, 0, 0, 0],
                                      "fog": False, "sky": False}}]}
    light = {"name": "Light", "position": [-2, 3, -4], "components": [
        {"type": "Light", "fields": {"type": "point", "color": [1, 1, 1, 1], "intensity": 1.6, "range": 20}}]}
    return {"name": "IconStudio", "position": list(ICON_STUDIO_AT), "components": [
        {"type": "ItemIconAtlas", "fields": {"m_Texture": "itemIcons", "m_Columns": ICON_GRID,
                                             "m_Rows": ICON_GRID}}],
        "children": [camera, light] + [_icon_model(i, item) for i, item in enumerate(items)]}


def hud():
    return {"name": "HUD", "components": [
        fill(),
        {"type": "DamageGUI", "fields": {"m_Player": PLAYER, "m_BloodScreenFader": "./BloodScreen",
                                         "m_IndicatorRT": "./DamageIndicator", "m_IndicatorFader": "./DamageIndicator",
                                         "m_IndicatorDistance": 128}}],
        "children": damage_screens() + hud_texts() + [vitals(), inventory(), message()]}
