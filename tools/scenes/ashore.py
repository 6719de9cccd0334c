"""Going ashore in the gameplay scene: the islands of the on-foot levels
(5, 8 and 9 of docs/levels.md) with their ground, navigation geometry, items
to find, campfires, sleeping bags and spawn points; the first-person player
with its hands, inventory and HUD; the switch between boat and foot.

gameplay.py calls add_content(scene) on the scene it is building.
"""
import onfoot_hud
import sounds
from gameplay_parts import CAR_CAMERA, DRIVING_CONTROLS, HOLDER
from onfoot_hud import layout

HANDS = "/FirstPersonPlayer/Head/Bob/Camera/Hands"
CAMERA = "/FirstPersonPlayer/Head/Bob/Camera"
PLAYER = "/FirstPersonPlayer"
HUD = "/FPSCanvas/HUD"
# What takes the pointer from the view while it shows: the on-foot windows and the level's panels.
# The layer of the character that stands for the player on foot: it walks
# with the player and casts its shadow, but the player's own eyes, inside
# it, never draw it.
OWN_BODY_LAYER = 9
POINTER_WANTED_BY = [HUD + "/Inventory/Window", HUD + "/Crafting/Window"] + [
    "/Canvas/" + panel for panel in ("ObjectivePanel", "PausePanel", "LevelCompletePanel", "LevelFailedPanel",
                                     "TimesUpPanel")]

# Islands: the middle of the flat top, its half sizes along x and z, and the
# level number (docs/levels.md). The ground falls away gently into the sea
# all round the top, so that the boat runs aground and the player can wade out.
ISLANDS = {
    5: {"centre": (1600, 130), "half": (35, 45)},
    8: {"centre": (2800, 125), "half": (40, 35)},
    9: {"centre": (3230, 135), "half": (50, 40)},
}
TOP, SLOPE, BOTTOM, MARGIN, STEP = 0.3, 0.08, -3.0, 30, 10


def ground_height(island, x, z):
    (cx, cz), (hx, hz) = island["centre"], island["half"]
    outside = max(abs(x - cx) - hx, abs(z - cz) - hz, 0)
    return round(max(TOP - outside * SLOPE, BOTTOM), 3)


def ground(island):
    """The island's ground as a grid of triangles (its grid lines meet the edges of the top)."""
    (cx, cz), (hx, hz) = island["centre"], island["half"]
    xs = [cx - hx - MARGIN + i * STEP for i in range(int((2 * (hx + MARGIN)) / STEP) + 1)]
    zs = [cz - hz - MARGIN + i * STEP for i in range(int((2 * (hz + MARGIN)) / STEP) + 1)]
    vertices = [[x, ground_height(island, x, z), z] for z in zs for x in xs]
    indices = []
    for j in range(len(zs) - 1):
        for i in range(len(xs) - 1):
            sw, se = j * len(xs) + i, j * len(xs) + i + 1
            nw, ne = sw + len(xs), se + len(xs)
            # Clockwise seen from above: south-west, north-west, north-east, south-east.
            for tri in ((sw, nw, ne), (sw, ne, se)):
                indices.extend(tri)
    return vertices, indices


def box_model(name, position, size, mesh="primitive:box", rotation=(0, 0, 0), material=None):
    renderer = {"type": "MeshRenderer"}
    if material:
        renderer["fields"] = {"materials": [material]}
    return {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(size),
            "components": [{"type": "MeshFilter", "fields": {"mesh": mesh}}, renderer]}


def pickup(name, item, amount, position, text, size=(0.4, 0.4, 0.4)):
    return {"name": name, "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"size": list(size)}},
        {"type": "PickupItem", "fields": {"m_ItemName": item, "m_Amount": amount, "m_InteractionText": text,
                                          "m_InteractionSound": "generated:pickup"}}],
        # Shaped and painted as the item's icon shows it.
        "children": [box_model("Model", (0, 0, 0), size, onfoot_hud.SHAPES[item][0],
                               material=onfoot_hud.SHAPES[item][3])]}


def campfire(position, lit):
    return {"name": "Campfire", "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"size": [0.6, 0.3, 0.6], "center": [0, 0.15, 0]}},
        {"type": "Campfire", "fields": {"m_Light": "./FireLight", "m_Flames": "./Flames", "m_StartLit": lit,
                                        "m_BurnTime": 600, "m_NeedsWood": not lit,
                                        "m_InteractionText": "点燃篝火"}}],
        "children": [
            box_model("Logs", (0, 0.1, 0), (0.6, 0.2, 0.6), "primitive:cylinder", material="torchPole"),
            {"name": "FireLight", "position": [0, 0.8, 0], "components": [
                {"type": "Light", "fields": {"type": "point", "color": [1, 0.6, 0.3, 1], "intensity": 0, "range": 0}},
                {"type": "Firelight", "fields": {"m_LightIntensity": 1.5, "m_LightRange": 8}}]},
            {"name": "Flames", "position": [0, 0.4, 0], "components": [
                sounds.fire_crackle(),
                {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.5}},
                {"type": "FireDamage", "fields": {"m_DamagePerSecond": 30}},
                {"type": "ParticleSystem", "fields": {"startLifetime": 0.8, "startSpeed": 1.2, "startSize": 0.3,
                                                      "startColor": [1, 0.5, 0.1, 1], "rateOverTime": 30,
                                                      "shape": "cone", "shapeRadius": 0.3}}]}]}


def sleeping_bag(position):
    return {"name": "SleepingBag", "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"size": [0.9, 0.2, 2], "center": [0, 0.1, 0]}},
        {"type": "SleepingBag", "fields": {"m_SpawnPoint": "./WakePoint", "m_InteractionText": "睡觉"}}],
        "children": [box_model("Model", (0, 0.1, 0), (0.9, 0.2, 2), material="paintBlue"),
                     {"name": "WakePoint", "position": [1.2, 0.2, 0]}]}


def spawn_point(i, position):
    return {"name": f"SpawnPoint{i}", "tag": "Spawn Point", "position": list(position)}


def target(position):
    """A straw figure that takes hits like any living thing and falls when spent."""
    return {"name": "Target", "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"size": [1.2, 2.4, 0.4], "center": [0, 1.2, 0]}},
        {"type": "EntityEventHandler"},
        {"type": "EntityVitals", "fields": {"m_HealthRegeneration": {"m_Enabled": False}, "m_Resistance": 0.1}},
        {"type": "EntityDeathHandler", "fields": {"m_DestroyDelay": 3}}],
        "children": [box_model("Model", (0, 1.2, 0), (1.2, 2.4, 0.4), material="sand")]}


def building_piece(position):
    corners = [[x, 0.3, z] for x in (-1.4, 1.4) for z in (-1.4, 1.4)]
    return {"name": "WoodenFoundation", "tag": "Wood", "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"size": [3, 0.4, 3], "center": [0, 0.2, 0]}},
        {"type": "BuildingPiece", "fields": {"m_StabilityPoints": [
            {"m_Name": f"Corner{i + 1}", "m_Position": c, "m_Direction": [0, -1, 0], "m_Distance": 0.6}
            for i, c in enumerate(corners)]}}],
        "children": [box_model("Model", (0, 0.2, 0), (3, 0.4, 3), material="dock")]}


def shack(position):
    return {"name": "Shack", "position": list(position), "children": [
        {"name": "BackWall", "position": [0, 1.2, 2], "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 2.4, 0.2]}}],
         "children": [box_model("Model", (0, 0, 0), (4, 2.4, 0.2), material="dock")]},
        {"name": "Door", "position": [-0.6, 1.1, -2], "components": [
            {"type": "BoxCollider", "fields": {"size": [1.2, 2.2, 0.1], "center": [0.6, 0, 0]}},
            {"type": "Door", "fields": {"m_InteractionText": "开门"}}],
         "children": [box_model("Model", (0.6, 0, 0), (1.2, 2.2, 0.1), material="torchPole")]}]}


def island(number, plan):
    vertices, indices = ground(plan)
    (cx, cz), (hx, hz) = plan["centre"], plan["half"]
    # Walkers keep to the flat top: it is the navigation mesh.
    walkable = {"center": [cx, TOP - 0.5, cz], "size": [2 * hx, 1, 2 * hz]}
    return {"name": f"Island{number}", "children": [
        {"name": "Ground", "components": [
            {"type": "MeshCollider", "fields": {"vertices": vertices, "indices": indices}},
            {"type": "NavMeshSource", "fields": walkable}]},
        box_model("Model", (cx, -0.3, cz), ((hx + 10) / 14, 0.5, (hz + 10) / 14), "procedural:island"),
    ]}


def island_things():
    """What lies about on each island, by level number."""
    h = lambda n, x, z: ground_height(ISLANDS[n], x, z)  # noqa: E731
    five = [
        # A quiver hung across the path up the beach, at eye height.
        pickup("ArrowRack", "Arrow", 10, (1600, h(5, 1600, 82) + 1.6, 82), "拾取 箭", (1.6, 0.3, 0.3)),
        pickup("Coconut", "Coconut", 2, (1588, h(5, 1588, 92) + 0.3, 92), "拾取 椰子"),
        pickup("RevolverAmmo", "Revolver Ammo", 12, (1612, h(5, 1612, 110) + 0.3, 110), "拾取 子弹"),
        target((1600, TOP, 100)),
        campfire((1610, TOP, 95), True),
        sleeping_bag((1585, TOP, 118)),
        spawn_point(1, (1590, TOP + 0.2, 125)), spawn_point(2, (1620, TOP + 0.2, 150)),
    ]
    eight = [
        pickup("Wood", "Wood", 6, (2795, TOP + 0.3, 100), "拾取 木头"),
        pickup("Stone", "Stone", 4, (2806, TOP + 0.3, 104), "拾取 石头"),
        pickup("Rope", "Rope", 2, (2812, TOP + 0.3, 120), "拾取 绳子"),
        pickup("Fish", "Cooked Fish", 1, (2790, TOP + 0.3, 130), "拾取 烤鱼"),
        pickup("Torch", "Torch", 1, (2785, TOP + 0.3, 112), "拾取 火把"),
        pickup("Logs", "Burning Log", 3, (2805, TOP + 0.3, 112), "拾取 燃烧的木头"),
        pickup("Shells", "Shotgun Shells", 8, (2815, TOP + 0.3, 140), "拾取 霰弹"),
        campfire((2800, TOP, 115), False),
        sleeping_bag((2790, TOP, 122)),
        building_piece((2820, TOP, 130)),
        shack((2780, TOP, 140)),
        # At the west end, out of sight of the cannibal camp (2830, 150) and their group (2800, 100).
        spawn_point(1, (2765, TOP + 0.2, 140)), spawn_point(2, (2768, TOP + 0.2, 118)),
    ]
    nine = [
        pickup("RifleAmmo", "Rifle Ammo", 30, (3205, TOP + 0.3, 105), "拾取 步枪子弹"),
        pickup("Arrows", "Arrow", 10, (3215, TOP + 0.3, 110), "拾取 箭"),
        pickup("Water", "Water Bottle", 1, (3240, TOP + 0.3, 150), "拾取 水瓶"),
        target((3225, TOP, 125)),
        campfire((3255, TOP, 155), True),
        sleeping_bag((3250, TOP, 150)),
        spawn_point(1, (3210, TOP + 0.2, 115)), spawn_point(2, (3250, TOP + 0.2, 140)),
    ]
    return {5: five, 8: eight, 9: nine}


# ---- the first-person player ----

def fp_object(name, script, fields, model_size=(0.08, 0.08, 0.8), model=None):
    """One thing the hands hold: its script, and its model where the right hand
    holds it (a weapon's own model, else a box of `model_size`)."""
    shown = box_model("Model", (0, 0, 0.2), model_size)
    if model:
        mesh, place, turn, size = model
        shown = weapon_model(mesh, place, turn, size)
    # Low at the right of the view, clear of the hotbar and the ammunition below.
    return {"name": name, "active": False, "position": [0.2, -0.17, 0.45], "components": [
        {"type": script, "fields": dict({"m_Aim": CAMERA}, **fields)}],
        "children": [shown]}


def weapon_model(mesh, position, rotation, scale):
    return {"name": "Model", "position": list(position), "rotation": list(rotation), "scale": [scale] * 3,
            "components": [{"type": "MeshFilter", "fields": {"mesh": "procedural:" + mesh}},
                           {"type": "MeshRenderer", "fields": {"materials": ["shopWeapon"]}}]}


# How each weapon's model sits in the hand: its mesh, place, turn and size.
HELD = {
    "Bow": ("bow", (-0.05, 0.05, 0.2), (0, 0, -20), 0.45),
    "HuntingRifle": ("huntingRifle", (0, 0, 0.22), (0, -4, 0), 0.38),
    "IronSpear": ("ironSpear", (0, -0.02, 0.35), (4, -3, 0), 0.4),
    "Rifle": ("rifle", (0, 0, 0.22), (0, -4, 0), 0.38),
    "Revolver": ("revolver", (0, 0.02, 0.15), (0, -4, 0), 0.55),
    "Shotgun": ("shotgun", (0, 0, 0.22), (0, -4, 0), 0.38),
    "WoodenSpear": ("woodenSpear", (0, -0.02, 0.35), (4, -3, 0), 0.4),
}

WEAPONS = [  # object name (the weapon switch's field), script, fields
    ("Bow", "FPBow", {"m_ItemName": "Wooden Bow", "m_ArrowTemplate": "/Templates/Arrow"}),
    ("HuntingRifle", "FPFirearm", {"m_ItemName": "Hunting Rifle", "m_AmmoItem": "Rifle Ammo", "m_MagazineSize": 5,
                                   "m_Damage": 60, "m_FireInterval": 1.2, "m_RecoilPitch": 4, "m_Spread": 0.1}),
    ("IronSpear", "FPMelee", {"m_ItemName": "Iron Spear", "m_Damage": 35, "m_Range": 2.4}),
    ("Rifle", "FPFirearm", {"m_ItemName": "Assault Rifle", "m_AmmoItem": "Rifle Ammo", "m_MagazineSize": 30,
                            "m_Damage": 20, "m_FireInterval": 0.1, "m_Automatic": True, "m_RecoilPitch": 0.8,
                            "m_Spread": 1}),
    ("Revolver", "FPFirearm", {"m_ItemName": "Revolver", "m_AmmoItem": "Revolver Ammo", "m_MagazineSize": 6,
                               "m_Damage": 35, "m_FireInterval": 0.4, "m_RecoilPitch": 3}),
    ("Shotgun", "FPFirearm", {"m_ItemName": "Shotgun", "m_AmmoItem": "Shotgun Shells", "m_MagazineSize": 2,
                              "m_Damage": 12, "m_RaysPerShot": 8, "m_Spread": 5, "m_Range": 30,
                              "m_FireInterval": 0.9, "m_RecoilPitch": 6}),
    ("WoodenSpear", "FPMelee", {"m_ItemName": "Wooden Spear", "m_Damage": 20, "m_Range": 2.2}),
]


def hands():
    effect = {"m_HitEffect": "/Templates/HitEffect"}
    held = [fp_object(name, script, dict(fields, **({} if script == "FPBow" else effect)), model=HELD[name])
            for name, script, fields in WEAPONS]
    held += [fp_object(name.replace(" ", ""), "FPConsumable", {"m_ItemName": name}, (0.2, 0.2, 0.2))
             for name in ("Coconut", "Cooked Fish", "Water Bottle", "Bandage")]
    torch = fp_object("Torch", "FPThrowable", {"m_ItemName": "Torch", "m_WorldTemplate": "/Templates/ThrownTorch"},
                      (0.05, 0.05, 0.5))
    torch["children"].append({"name": "Flame", "position": [0, 0.1, 0.5], "components": [
        {"type": "Light", "fields": {"type": "point", "color": [1, 0.6, 0.3, 1], "intensity": 1.2, "range": 7}}]})
    log = fp_object("BurningLog", "FPThrowable", {"m_ItemName": "Burning Log",
                                                  "m_WorldTemplate": "/Templates/BurningLog"}, (0.15, 0.15, 0.6))
    return {"name": "Hands", "children": held + [torch, log]}


def containers():
    def container(name, slots, **extra):
        return {"name": name, "components": [{"type": "ItemContainer", "fields": dict(
            {"m_Name": name, "m_SlotCount": slots}, **extra)}]}
    return {"name": "Inventory", "components": [{"type": "InventoryController"}],
            "children": [container("Hotbar", 8), container("Inventory", 24),
                         container("Equipment", 3, m_IsEquipment=True, m_RequiredCategory="Equipment")]}


def first_person_player():
    """The player's root carries the controller first, so that a reference to
    the root names it; the buttons, the look and the hotbar sit on "Controls",
    which is switched off with the hands while the player is dead."""
    return {"name": "FirstPersonPlayer", "tag": "Player", "position": [0, 1, 0], "components": [
        {"type": "FirstPersonController", "fields": {"m_Camera": "./Head"}},
        {"type": "PlayerEventHandler"},
        {"type": "CharacterController", "fields": {"center": [0, 0.9, 0], "height": 1.8, "radius": 0.35,
                                                   "stepOffset": 0.35}},
        {"type": "PlayerVitals"},
        {"type": "PlayerDeathHandler", "fields": {
            "m_Camera": "./Head/Bob/Camera", "m_ObjectsToDisable": [HANDS, PLAYER + "/Controls"],
            "m_BehavioursToDisable": [PLAYER, PLAYER + "/Head/Bob"],
            "m_RespawnDuration": 10, "m_RespawnBlockTime": 3}},
        {"type": "EquipmentHands", "fields": {"m_WeaponHolder": HANDS}},
        {"type": "PlayerSleep"},
        {"type": "StartupItems"},
        {"type": "PlayerSounds", "fields": {
            "m_SandStep": "generated:stepSand", "m_WoodStep": "generated:stepWood", "m_Hurt": "generated:hurt",
            "m_AttackSounds": [{"m_ItemName": item, "m_Sound": clip} for item, clip in sounds.ATTACK_SOUNDS]}},
        {"type": "PointerLock", "fields": {"m_FreeWhileShown": POINTER_WANTED_BY}}],
        "children": [
            {"name": "Head", "position": [0, 1.6, 0], "children": [
                {"name": "Bob", "components": [{"type": "HeadBob"}], "children": [
                    {"name": "Camera", "tag": "MainCamera", "components": [
                        {"type": "Camera", "fields": {"fieldOfView": 65, "nearClipPlane": 0.05,
                                                      "cullingMask": ~(1 << OWN_BODY_LAYER)}}],
                     "children": [hands()]}]}]},
            {"name": "Controls", "components": [
                {"type": "PlayerInput"}, {"type": "HotbarSelector"},
                # 2.5 m: what lies at the player's feet is reached with a natural look down.
                {"type": "RaycastManager", "fields": {"m_WorldCamera": CAMERA, "m_RayLength": 2.5}}]},
            containers()]}


def man_holder():
    """The character that stands for the player on foot, with its worn pieces."""
    pieces = [("Vest", "Leather Vest"), ("Pants", "Leather Pants"), ("Hat", "Straw Hat")]
    body = [dict(box_model("Underwear", (0, 0.9, 0), (0.4, 0.3, 0.25)), layer=OWN_BODY_LAYER)]
    body += [dict(box_model(name, (0, 1.2, 0), (0.45, 0.5, 0.3)), active=False, layer=OWN_BODY_LAYER)
             for name, _ in pieces]
    return {"name": "ManHolder", "children": [{"name": "Man", "layer": OWN_BODY_LAYER, "components": [
        {"type": "CharacterEquipment", "fields": {
            "m_Underwear": "./Underwear",
            "m_EquipmentPieces": [{"m_ItemName": item, "m_Object": f"./{name}"} for name, item in pieces]}}],
        "children": [{"name": "View", "position": [0, 1.6, 0]}] + body}]}


# ---- the on-foot canvas ----

def fps_canvas():
    return {"name": "FPSCanvas", "layer": 5, "components": [
        {"type": "Canvas", "fields": {"sortOrder": 1, "scaleMode": "scaleWithScreenSize",
                                      "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}],
        "children": [onfoot_hud.hud(), onfoot_hud.hotbar(), onfoot_hud.icon_studio()]}


# ---- templates, the switch and the sun ----

def templates():
    hit = {"name": "HitEffect", "components": [
        {"type": "ParticleSystem", "fields": {"looping": False, "duration": 0.3, "rateOverTime": 0,
                                              "bursts": [{"time": 0, "count": 12}], "startLifetime": 0.5,
                                              "startSpeed": 2, "startSize": 0.08, "shape": "sphere",
                                              "shapeRadius": 0.05, "gravityModifier": 0.5}},
        {"type": "ParticleDestroyer", "fields": {"m_MinDuration": 0.2, "m_MaxDuration": 0.4}}]}
    arrow = {"name": "Arrow", "components": [{"type": "ArrowProjectile", "fields": {
        "m_Damage": 40, "m_HitEffect": "/Templates/HitEffect"}}],
        "children": [box_model("Shaft", (0, 0, 0), (0.03, 0.03, 0.7), material="dock")]}
    return {"name": "Templates", "active": False,
            "children": [hit, arrow, thrown("BurningLog", (0.6, 0.15, 0.15), 0.6), thrown("ThrownTorch", (0.5, 0.05, 0.05), 0.3)]}


def thrown(name, size, heat):
    """A burning thing once it leaves the hand: it falls and burns; the item's
    world scripts (its time to burn out) are added when it is thrown."""
    return {"name": name, "components": [
        {"type": "Rigidbody", "fields": {"mass": 2}},
        {"type": "BoxCollider", "fields": {"size": list(size)}}],
        "children": [box_model("Model", (0, 0, 0), size, material="torchPole"),
                     {"name": "Flames", "components": [
                         {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": heat}},
                         {"type": "FireDamage", "fields": {"m_DamagePerSecond": 20}},
                         {"type": "ParticleSystem", "fields": {"startLifetime": 0.6, "startSpeed": 1, "startSize": 0.2,
                                                               "startColor": [1, 0.5, 0.1, 1], "rateOverTime": 20,
                                                               "shapeRadius": 0.1}}]}]}


def kit_controller():
    return {"name": "KitController", "components": [{"type": "KitController", "fields": {
        "KestoCamera": CAR_CAMERA, "KestoGUI": DRIVING_CONTROLS, "PlayerHolder": HOLDER, "ManHolder": "/ManHolder",
        "firstPerson": PLAYER, "firstPersonGUI": HUD, "fpsCanvas": "/FPSCanvas",
        "fstpController": "/FPSCanvas/Controls", "manBTN": "/Canvas/BoatToManButton",
        "boatBTN": "/Canvas/ManToBoatButton", "Map": "/Canvas/Minimap"}}]}


def start_switches():
    return {"name": "StartSwitches", "components": [
        {"type": "fpsDestroyer", "fields": {"fPerson": PLAYER}},
        {"type": "DisableAtStart", "fields": {"m_Objects": ["/FPSCanvas", "/ManHolder/Man"]}}]}


def weapon_switch():
    return {"name": "WeaponSwitch", "components": [{"type": "WeapomSwitchManager", "fields": {
        name: f"{HANDS}/{name}" for name, _, _ in WEAPONS}}]}


def sun():
    # Afternoon at the start: with a day of 600 s, nightfall (20:00) comes about
    # 125 s in, well inside level 8, whose cannibals come at night.
    return [{"name": "Sun", "rotation": [50, -30, 0], "components": [
        {"type": "Light", "fields": {"type": "directional", "intensity": 1, "shadows": True}}]},
        {"name": "TimeOfDay", "components": [{"type": "TimeOfDay", "fields": {
            "m_Sun": "/Sun", "m_DayDuration": 600, "m_Hour": 15}}]}]


# ---- putting it into the scene ----

def _find(objects, name):
    return next(o for o in objects if o["name"] == name)


def _boats_and_buttons(scene):
    """Each hull gets its landing mark at the bow first among its children (the
    character is put there); the leave-boat button goes ashore and a return
    button joins it."""
    for hull in _find(scene.roots, HOLDER.strip("/"))["children"]:
        hull["children"].insert(0, {"name": "ShoreMark", "position": [0, 0.6, 3.2]})
    canvas = scene.canvas()
    leave = _find(canvas["children"], "BoatToManButton")
    back = {"name": "ManToBoatButton", "active": False,
            "components": [dict(c, fields=dict(c["fields"])) for c in leave["components"]],
            "children": [{"name": "Label", "components": [
                layout(stretch=((0, 0), (1, 1)), size=(0, 0)),
                {"type": "Text", "fields": {"text": "回船", "fontSize": 28, "alignment": "middleCenter"}}]}]}
    for button, op in ((leave, "FirstPersonActivate"), (back, "BoatControllerActivate")):
        for c in button["components"]:
            if c["type"] == "Button":
                c["fields"]["onClick"] = [{"target": "/KitController", "script": "KitController", "op": op}]
        # B works it too: on foot the pointer is the view's and clicks nothing.
        button["components"].append({"type": "ButtonShortcut", "fields": {"m_Button": "Board"}})
    canvas["children"].insert(canvas["children"].index(leave) + 1, back)
    # What the HUD says aboard (no land to go ashore on), where the on-foot HUD
    # says it; with the driving controls, so that it goes when they do.
    _find(canvas["children"], "Controls")["children"].append(onfoot_hud.message())


def add_content(scene):
    _boats_and_buttons(scene)
    # The switch runs before the level set-up, so that level 1 keeps its leave-boat button hidden.
    scene.roots.insert(0, kit_controller())
    # The ground of every island is there from the start (it goes into the
    # navigation mesh); what lies about on it belongs to its level's group.
    scene.add_root(man_holder(), first_person_player(), fps_canvas(),
                   {"name": "Islands", "children": [island(n, plan) for n, plan in ISLANDS.items()]},
                   templates(), start_switches(), weapon_switch(), *sun())
    for number, things in island_things().items():
        scene.add_to_level(number - 1, {"name": "Ashore", "children": things})
