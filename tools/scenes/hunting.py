"""The shark hunts of the gameplay scene (docs/levels.md, levels 3 and 7): the
sharks to kill, the spawn points, level 7's visitor loop and zone, the shark
counter that opens the level's destination at the target, and the boat's fire
button that drops burning barrels.

gameplay.py calls `add_content`; the level groups keep
the destination gameplay.py gives them, and the counter holds it closed until
the target is met.
"""
import math

from ui import layout, text

import sounds
from gameplay_parts import FOLLOWER, shark_model

BOAT = FOLLOWER  # rides with the hull the vehicle set-up kept
FIRE_BUTTON = "/Canvas/FireButton"
SHARK_COUNTER_TEXT = "/Canvas/SharkCounter"
FIRE_COOLDOWN = 2  # game seconds between two barrels
BARREL_LIFETIME = 12  # game seconds a barrel burns


# ---- what burns ----

def fire_particles():
    """Flames rising from the barrel: a narrow upward cone of short-lived sparks."""
    return {"name": "Flames", "position": [0, 0.6, 0], "rotation": [-90, 0, 0], "components": [
        {"type": "ParticleSystem", "fields": {
            "startLifetime": [0.5, 0.9], "startSpeed": [1.5, 3], "startSize": [0.4, 0.9],
            "startColor": [[1, 0.85, 0.2, 1], [1, 0.3, 0.05, 1]], "rateOverTime": 40,
            "shape": "cone", "shapeAngle": 15, "shapeRadius": 0.4, "simulationSpace": "world"}},
        sounds.fire_crackle(),
        {"type": "Light", "fields": {"type": "point", "color": [1, 0.55, 0.2, 1], "intensity": 2, "range": 8}}]}


def barrel_template():
    """A burning barrel: fire to the sharks (ObjectDestructor tags it) until it burns out."""
    return {"name": "BurningBarrel", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 2.5}},
        {"type": "ObjectDestructor", "fields": {"m_TimeOut": BARREL_LIFETIME, "m_DetachChildren": False}}],
        "children": [fire_particles(), {"name": "Barrel", "components": [
            {"type": "MeshFilter", "fields": {"mesh": "procedural:barrel"}},
            {"type": "MeshRenderer", "fields": {"materials": ["plain"]}}]}]}


def fire_dropper():
    return {"name": "FireDropper", "components": [{"type": "FireBarrelDropper", "fields": {
        "barrelTemplate": "../Templates/BurningBarrel", "boat": BOAT, "dropOffset": [0, -0.5, -4],
        "cooldown": FIRE_COOLDOWN, "fireInput": "DropFire", "fireButton": FIRE_BUTTON,
        "cooldownCover": FIRE_BUTTON + "/Cooldown", "fireLabel": FIRE_BUTTON + "/Label"}}]}


def fire_button():
    """Bottom right, above the leave-boat button; hidden until a hunting level shows it."""
    return {"name": "FireButton", "active": False, "components": [
        layout(anchor=(1, 0), pos=(-20, 100), size=(160, 160), pivot=(1, 0)),
        {"type": "Image", "fields": {"sprite": "button", "color": [0.85, 0.3, 0.05, 1]}},
        {"type": "Button", "fields": {"onClick": []}}],
        "children": [
            {"name": "Cooldown", "components": [
                layout(stretch=((0, 0), (1, 1)), size=(0, 0)),
                {"type": "Image", "fields": {"color": [0, 0, 0, 0.6], "type": "filled", "fillMethod": "radial360",
                                             "fillAmount": 0, "raycastTarget": False}}]},
            text("Label", "投放火桶", font=28, stretch=((0, 0), (1, 1)), size=(0, 0))]}


# ---- sharks ----

def shark_body(name, position):
    """A shark's trigger box (its contact with fire and the boat) and its animator."""
    return {"name": name, "tag": "Sharks", "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 1, 3]}},
        {"type": "Animator", "fields": {"controller": "huntedShark"}},
        sounds.shark_voice(BOAT)],
        "children": [shark_model(swimming_by_parent=True)]}


def hunted_shark(name, position):
    """A shark that chases the boat and dies one second after it touches fire."""
    shark = shark_body(name, position)
    shark["components"][:0] = [{"type": "Rigidbody", "fields": {"mass": 200, "useGravity": False}}]
    shark["components"] += [
        {"type": "SharkController", "fields": {"swimSpeed": 4.5}},
        {"type": "SharkChaseAttackScript", "fields": {"chaseTarget": BOAT}},
        {"type": "SharkDeath", "fields": {"animator": "."}}]
    return shark


def visitor_shark(name, position, waypoints):
    """A shark on the visitor loop; fire kills it at once and it stays where it died."""
    shark = shark_body(name, position)
    shark["components"][:0] = [{"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}]
    shark["components"] += [
        {"type": "WaypointMover", "fields": {"waypoints": waypoints, "speed": 5, "loop": True}},
        {"type": "VisitorChasingShark", "fields": {"animator": "."}}]
    return shark


def spawner(name, position, template):
    return {"name": name, "position": list(position), "components": [
        {"type": "sharkInstentiator", "fields": {"sharkTemplate": "../Templates/" + template}}]}


def counter(total, hunting_ground, chasers):
    """The kill count; the level's own destination stays closed until the target."""
    return {"name": "HuntCounter", "components": [{"type": "SharkCounter", "fields": {
        "ChaseShark": ["../" + c for c in chasers], "totalSharks": total,
        "sharkCounterText": SHARK_COUNTER_TEXT, "nextDestination": "../Destination",
        "Destination": "../" + hunting_ground, "LevelComplete": "./LevelComplete"}}],
        "children": [{"name": "LevelComplete", "active": False, "components": [{"type": "LevelComplete"}]}]}


def templates(*objects):
    """Originals that spawners and the fire button clone; the holder keeps them still."""
    return {"name": "Templates", "active": False, "children": list(objects)}


# ---- level 3: fire hunt ----

def fire_hunt(x):
    """Five kills of six sharks that chase the boat; two of them spawn at the start."""
    chasers = [("HuntedShark1", (x - 25, 0, -30)), ("HuntedShark2", (x + 25, 0, -30)),
               ("HuntedShark3", (x - 45, 0, 10)), ("HuntedShark4", (x + 45, 0, 10))]
    return [
        {"name": "HuntArea", "position": [x, 0, 60], "components": [
            {"type": "Light", "fields": {"type": "point", "color": [1, 0.4, 0.1, 1], "intensity": 1, "range": 40}}]},
        counter(5, "HuntArea", [name for name, _ in chasers]),
        fire_dropper(),
        templates(barrel_template(), hunted_shark("HuntedShark", (0, 0, 0))),
    ] + [hunted_shark(name, at) for name, at in chasers] + [
        spawner("SharkSpawn1", (x - 60, 0, -50), "HuntedShark"),
        spawner("SharkSpawn2", (x + 60, 0, -50), "HuntedShark"),
    ]


# ---- level 7: storm hunt ----

LOOP_POINTS = 8
LOOP_RADIUS = 25
VISITORS = 6


def loop_point(x, i):
    a = 2 * math.pi * i / LOOP_POINTS
    return [round(x + LOOP_RADIUS * math.sin(a), 3), 0, round(150 + LOOP_RADIUS * math.cos(a), 3)]


def path_from(i):
    """The loop's waypoints, starting with the one after point i, so a shark set at
    point i swims on round the loop instead of cutting across to the first."""
    return [f"/Levels/Level7/VisitorPath/Point{(i + 1 + k) % LOOP_POINTS + 1}" for k in range(LOOP_POINTS)]


def storm_hunt(x):
    """Six kills of seven visitors on the loop round the zone; one spawns at the start."""
    visitors = [visitor_shark(f"Visitor{v + 1}", loop_point(x, v + 1), path_from(v + 1)) for v in range(VISITORS)]
    return [
        {"name": "VisitorZone", "position": [x, 0, 150], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [70, 6, 70]}},
            {"type": "VisitorManager"}]},
        {"name": "VisitorPath", "children": [
            {"name": f"Point{i + 1}", "position": loop_point(x, i)} for i in range(LOOP_POINTS)]},
        counter(6, "VisitorZone", [v["name"] for v in visitors]),
        fire_dropper(),
        templates(barrel_template(), visitor_shark("Visitor", (0, 0, 0), path_from(0))),
    ] + visitors + [spawner("VisitorSpawn", loop_point(x, 0), "Visitor")]


HUNTS = {2: fire_hunt(800), 6: storm_hunt(2400)}


def add_content(scene):
    """The hunts go after each level's own destination, so that the destination
    shows the objective panel when the level opens before the counter closes
    it; the fire button joins the canvas."""
    for index, objects in HUNTS.items():
        scene.add_to_level(index, *objects)
    scene.add_to_canvas(fire_button())
