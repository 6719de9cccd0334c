"""Enemies ashore and crafting in the gameplay scene (docs/levels.md, levels
5, 8 and 9): hunters in the water near the shore and walkers on the island of
level 5; the night-time cannibal group, a cannibal camp with its reset and the
crafting window of level 8; path sharks that swap for their attacking twins
at the water's edge and more hunters on level 9; the danger warning and the
crafting window and queue in the on-foot HUD.

gameplay.py calls add_content(scene) after ashore.py's.
"""
import json
import os

import sounds
from gameplay_parts import figure, shark_model

PLAYER = "/FirstPersonPlayer"
HUD = "/FPSCanvas/HUD"
CRAFT = HUD + "/Crafting"
WARNING = "/Canvas/HunterWarning"
TEMPLATES = "/EnemyTemplates"
CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
TOP = 0.3  # the islands' flat tops (ashore.py)

CATEGORIES = [  # object name, display name, item categories
    ("Weapons", "武器", ["Weapon"]),
    ("Ammo", "弹药", ["Ammo"]),
    ("Tools", "工具", ["Tool"]),
    ("Medical", "医疗", ["Medical"]),
]


def _read(name):
    with open(os.path.join(CONTENT, name), encoding="utf-8") as f:
        return json.load(f)


def layout(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 40), pivot=None, stretch=None):
    lo, hi = (stretch if stretch else (anchor, anchor))
    return {"type": "RectLayout", "fields": {"anchorMin": list(lo), "anchorMax": list(hi),
                                             "pivot": list(pivot if pivot else anchor),
                                             "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def label(name, words, font=20, align="middleCenter", **place):
    return {"name": name, "components": [layout(**place), {"type": "Text", "fields": {
        "text": words, "fontSize": font, "alignment": align, "color": [1, 1, 1, 1], "raycastTarget": False}}]}


def ui_button(name, words, bindings, colour=(0.1, 0.3, 0.45, 0.85), **place):
    return {"name": name, "components": [
        layout(**place), {"type": "Image", "fields": {"sprite": "button", "color": list(colour)}},
        {"type": "Button", "fields": {"onClick": bindings}}],
        "children": [label("Label", words, stretch=((0, 0), (1, 1)), size=(0, 0))]}


# ---- enemies ----

def mortal(height):
    """What lets the player's weapons wear an enemy down: a body the shots and
    swings hit, health, and its death (the body stays 5 s)."""
    return [
        {"type": "CapsuleCollider", "fields": {"center": [0, height / 2, 0], "height": height, "radius": 0.35}},
        {"type": "EntityEventHandler"},
        {"type": "GenericVitals", "fields": {"m_HealthRegeneration": {"m_Enabled": False}, "m_Resistance": 0.1}},
        {"type": "EntityDeathHandler", "fields": {"m_DestroyDelay": 5}},
        {"type": "EnemyDeath"}]


def hunter(name, position, speed):
    """Swims (or wades) straight at the player; touching it fails the level."""
    return {"name": name, "position": list(position), "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.8, "center": [0, 0.8, 0]}},
        {"type": "Animator", "fields": {"controller": "runningShark"}},
        {"type": "EnemyHealth", "fields": {"MinDist": 0.5, "MoveSpeed": speed, "animator": ".",
                                           "DangerImage": WARNING + "/DangerImage",
                                           "SaveLifeText": WARNING + "/SaveLifeText"}}] + mortal(1.7),
        "children": [figure("Model", "hunter")]}


def walker(name, position):
    return {"name": name, "position": list(position), "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "Animator", "fields": {"controller": "walker"}},
        {"type": "EnemyMovePunching", "fields": {"Player": PLAYER, "MoveSpeed": 1, "MinDist": 1.5,
                                                 "animator": "."}}] + mortal(1.8),
        "children": [figure("Model", "walker")]}


def cannibal():
    """The AI agent of the groups and the camp: wanders, chases what it sees, hits."""
    return {"name": "Cannibal", "components": [
        {"type": "EntityEventHandler"},
        {"type": "GenericVitals", "fields": {"m_HealthRegeneration": {"m_Enabled": False}, "m_Resistance": 0}},
        {"type": "NavMeshAgent", "fields": {"speed": 3.5, "acceleration": 12, "stoppingDistance": 1.5,
                                            "radius": 0.4}},
        {"type": "Animator", "fields": {"controller": "cannibal"}},
        {"type": "AIAnimator"},
        {"type": "EntitySounds", "fields": {"m_Hit": "generated:hit"}},
        {"type": "AudioSource", "fields": {"spatial": True, "minDistance": 3, "maxDistance": 40, "playOnAwake": False}},
        {"type": "AIBrain", "fields": {"m_AttackDistance": 2, "m_SightRadius": 25, "m_HearingRadius": 6,
                                       "m_AudioSource": "."}},
        {"type": "Wander", "fields": {"m_Radius": 8}},
        {"type": "Chase", "fields": {"m_InitialScreamAudio": ["generated:cannibalYell"],
                                     "m_ScreamingAudio": ["generated:cannibalScream", "generated:cannibalHowl"],
                                     "m_ScreamInterval": [1.5, 3]}},
        {"type": "Attack", "fields": {"m_Damage": 5, "m_AttackInterval": 1.5}},
        {"type": "CapsuleCollider", "fields": {"center": [0, 1.1, 0], "height": 2.2, "radius": 0.45}}],
        "children": [figure("Model", "cannibal", scale=(1.15, 1.15, 1.15))]}


def enemy_templates():
    return {"name": "EnemyTemplates", "active": False, "children": [cannibal()]}


def cannibal_group(position, mode, count, interval):
    return {"name": "CannibalGroup", "position": list(position), "components": [{"type": "AIGroup", "fields": {
        "m_Templates": [TEMPLATES + "/Cannibal"], "m_MaxCount": count, "m_SpawnMode": mode,
        "m_SpawnInterval": interval, "m_GroupRadius": 6}}]}


def cannibal_camp(centre):
    x, z = centre
    points = [{"name": f"Point{i + 1}", "position": [x + dx, TOP, z + dz], "rotation": [0, 180, 0]}
              for i, (dx, dz) in enumerate([(-3, 0), (0, 2), (3, 0)])]
    return {"name": "CannibalCamp", "components": [{"type": "CannibalResetter", "fields": {
        "m_CannibalTemplate": TEMPLATES + "/Cannibal", "m_Container": "./Cannibals",
        "m_SpawnPoints": [f"./SpawnPoints/{p['name']}" for p in points]}}],
        "children": [{"name": "SpawnPoints", "children": points}, {"name": "Cannibals"}]}


def path_shark_pair(n, waypoints, edge):
    """A shark swimming its path along the shore and its attacking twin, swapped
    in when the player walks into the trigger at the water's edge."""
    path = {"name": f"PathShark{n}", "tag": "Sharks", "position": list(waypoints[0]), "components": [
        {"type": "Animator", "fields": {"controller": "runningShark"}},
        {"type": "WaypointMover", "fields": {"waypoints": [f"./../PathShark{n}Route/W{i}" for i in
                                                           range(len(waypoints))], "speed": 3}}],
        "children": [shark_model(swimming_by_parent=True)]}
    route = {"name": f"PathShark{n}Route", "children": [
        {"name": f"W{i}", "position": list(p)} for i, p in enumerate(waypoints)]}
    twin = hunter(f"AttackShark{n}", waypoints[0], 2.5)
    twin["tag"] = "Sharks"
    swap = {"name": f"SharkSwap{n}", "position": list(edge), "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [24, 6, 6]}},
        {"type": "EnemyMoveAttack", "fields": {"Shark": f"./../AttackShark{n}", "SharkRova": f"./../PathShark{n}"}}]}
    return [route, path, twin, swap]


def level_enemies():
    """What hunts on each on-foot level, by level number."""
    five = [
        # Far round the island, slow: they take a minute to come up the beach.
        hunter("Hunter1", (1690, -0.5, 140), 0.8), hunter("Hunter2", (1510, -0.5, 120), 0.8),
        walker("Walker1", (1590, TOP, 170)), walker("Walker2", (1615, TOP, 172)),
    ]
    eight = [
        # Spawns at night, behind a player who has walked up from the beach.
        cannibal_group((2800, TOP, 100), "AtNight", 3, 30),
        cannibal_camp((2830, 150)),
        hunter("Hunter1", (2890, -0.5, 60), 0.8),
    ]
    nine = (path_shark_pair(1, [(3170, -0.5, 92), (3230, -0.5, 92)], (3185, 0, 96))
            + path_shark_pair(2, [(3240, -0.5, 90), (3180, -0.5, 90)], (3215, 0, 96))
            + [hunter("Hunter1", (3300, -0.5, 150), 0.8)])
    return {5: five, 8: eight, 9: nine}


# ---- the HUD: the danger warning and crafting ----

def danger_warning():
    """On the gameplay canvas, shown aboard and on foot alike, under the clock."""
    image = {"name": "DangerImage", "active": False, "components": [
        layout(anchor=(0.5, 1), pos=(0, -90), size=(70, 70), pivot=(0.5, 1)),
        {"type": "Image", "fields": {"sprite": "warning", "color": [0.95, 0.2, 0.1, 1], "raycastTarget": False}},
        sounds.source(sounds.SHARK_WARNING)]}
    text = dict(label("SaveLifeText", "危险！猎人来了，快逃！", font=28, anchor=(0.5, 1), pos=(0, -165),
                      size=(600, 46), pivot=(0.5, 1)), active=False)
    return {"name": "HunterWarning", "components": [layout(stretch=((0, 0), (1, 1)), size=(0, 0))],
            "children": [image, text]}


def recipe_button(recipe, items, row):
    """One recipe's button, one row under another; a click queues one craft of it."""
    item = items[recipe["item"]]
    needs = " ".join(f"{items[n['name']]['displayName']}×{n['amount']}" for n in recipe["requiredItems"])
    b = ui_button(recipe["item"].replace(" ", ""), f"{item['displayName']}  {recipe['duration']}秒  {needs}",
                  [{"target": CRAFT + "/Queue", "script": "CraftingQueue", "op": "Craft", "arg": recipe["item"]}],
                  anchor=(0.5, 1), pos=(0, -26 - 50 * row), size=(440, 44))
    b["components"].append({"type": "RecipeButton", "fields": {"m_ItemName": recipe["item"]}})
    return b


def queue_element():
    """One entry of the queue: the result's icon, the countdown and the bar; a click cancels."""
    return {"name": "QueueElement", "components": [
        layout(size=(220, 48)), {"type": "Image", "fields": {"color": [0.05, 0.15, 0.25, 0.85]}},
        {"type": "Button"},
        {"type": "QueueElement", "fields": {"m_Icon": "./Icon", "m_RemainedTime": "./Time",
                                            "m_ProgressBar": "./Bar"}}],
        "children": [
            {"name": "Icon", "components": [layout(anchor=(0, 0.5), pos=(5, 0), size=(40, 40), pivot=(0, 0.5)),
                                            {"type": "Image", "fields": {"color": [0.15, 0.3, 0.45, 1],
                                                                         "raycastTarget": False}},
                                            {"type": "RawImage"}]},
            label("Time", "", font=18, anchor=(0, 1), pos=(54, -3), size=(150, 24), pivot=(0, 1)),
            {"name": "Bar", "components": [
                layout(anchor=(0, 0), pos=(54, 6), size=(150, 10), pivot=(0, 0)),
                {"type": "Image", "fields": {"color": [0.3, 0.8, 0.3, 1], "type": "filled",
                                             "fillMethod": "horizontal", "raycastTarget": False}}]}]}


def crafting():
    items = {i["name"]: i for i in _read("items.json")["items"]}
    recipes = _read("recipes.json")["recipes"]
    categories = [ui_button(name, shown, [{"target": f"{CRAFT}/Window/Categories/{name}",
                                           "script": "CraftingCategory", "op": "Select"}],
                            pos=(-240 + 160 * i, 0), size=(150, 48))
                  for i, (name, shown, _) in enumerate(CATEGORIES)]
    for c, (_, shown, kinds) in zip(categories, CATEGORIES):
        c["components"].append({"type": "CraftingCategory", "fields": {"m_DisplayName": shown,
                                                                       "m_Categories": kinds}})
    # At the right, beside the inventory window (onfoot_hud.py): 580 … 1260, 136 … 680 of 1280 × 720.
    window = {"name": "Window", "active": False, "components": [
        layout(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-20, 48), size=(680, 544)),
        {"type": "Image", "fields": {"sprite": "panel", "color": [0.02, 0.1, 0.2, 0.92]}},
        {"type": "CraftingMenu", "fields": {"m_FirstSelected": "./Categories/Ammo",
                                            "m_SelectionHighlight": f"{CRAFT}/Templates/Highlight",
                                            "m_CategoryName": "./CategoryName"}}],
        "children": [
            label("Title", "制作", font=32, anchor=(0.5, 1), pos=(0, -14), size=(400, 44), pivot=(0.5, 1)),
            {"name": "Categories", "components": [layout(anchor=(0.5, 1), pos=(0, -90), size=(660, 56))],
             "children": categories},
            label("CategoryName", "", font=24, anchor=(0.5, 1), pos=(0, -152), size=(400, 30), pivot=(0.5, 1)),
            {"name": "Recipes", "components": [
                layout(anchor=(0.5, 1), pos=(0, -192), size=(460, 260), pivot=(0.5, 1)),
                {"type": "RecipeList", "fields": {"m_Menu": "./..", "m_Queue": f"{CRAFT}/Queue"}}],
             "children": [recipe_button(r, items, i) for i, r in enumerate(recipes)]},
            ui_button("CloseButton", "关闭", [{"target": CRAFT, "script": "CraftingWindowToggle", "op": "Toggle"}],
                      anchor=(1, 1), pos=(-10, -10), size=(100, 44), pivot=(1, 1))]}
    highlight = {"name": "Highlight", "components": [
        layout(size=(160, 56)), {"type": "Image", "fields": {"color": [1, 0.85, 0.2, 0.6], "raycastTarget": False}}]}
    # At the left, under the shark counter and over the vitals: eight entries of 48 + 6.
    queue = {"name": "Queue", "components": [
        layout(anchor=(0, 1), pos=(20, -100), size=(230, 440), pivot=(0, 1)),
        {"type": "CraftingQueue", "fields": {"m_ElementTemplate": f"{CRAFT}/Templates/QueueElement",
                                             "m_Inventory": PLAYER + "/Inventory", "m_MaxElements": 8,
                                             "m_CompleteSound": "generated:craftDone"}}]}
    toggle = ui_button("CraftButton", "制作", [{"target": CRAFT, "script": "CraftingWindowToggle", "op": "Toggle"}],
                       anchor=(1, 0), pos=(-20, 86), size=(120, 44), pivot=(1, 0))
    return {"name": "Crafting", "components": [
        layout(stretch=((0, 0), (1, 1)), size=(0, 0)),
        {"type": "CraftingWindowToggle", "fields": {"m_Window": "./Window"}}],
        "children": [{"name": "Templates", "active": False, "children": [queue_element(), highlight]},
                     queue, window, toggle]}


# ---- putting it into the scene ----

def _find(objects, name):
    return next(o for o in objects if o["name"] == name)


def add_content(scene):
    hud = _find(_find(scene.roots, "FPSCanvas")["children"], "HUD")
    # Under the inventory window, which covers the queue while it is open.
    hud["children"].insert(hud["children"].index(_find(hud["children"], "Inventory")), crafting())
    scene.add_to_canvas(danger_warning())
    scene.add_root(enemy_templates())
    for number, things in level_enemies().items():
        scene.add_to_level(number - 1, {"name": "Enemies", "children": things})
