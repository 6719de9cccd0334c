"""The day of the gameplay scene: the moon, the script that gives each level
its hour and makes the light follow the sun (LevelDaylight, reading
content/levels.json's "timesOfDay"), and the lamps that burn from dusk to
dawn: one on each hull, the lighthouse's on level 2, torches at the beaches
where the player lands on levels 5, 8 and 9. gameplay.py calls `add_content`
with the scene being built."""
from gameplay_parts import MAST_TOPS, model

# The light a lamp gives at full strength: colour, intensity, range (m).
BOAT_LAMP = ([1, 0.86, 0.62, 1], 1.5, 11)
LIGHTHOUSE_LAMP = ([1, 0.93, 0.75, 1], 2.4, 90)
TORCH = ([1, 0.62, 0.28, 1], 1.8, 16)

# Torches by level index: beside the landing, a few metres up the beach.
TORCHES = {4: [(1596, 1.2, 106), (1605, 1.2, 108)], 7: [(2794, 1.2, 97), (2806, 1.2, 98)],
           8: [(3241, 1.2, 106), (3250, 1.2, 107)]}


def lamp(name, light, position, glow_scale=0.25):
    color, intensity, reach = light
    return {"name": name, "position": list(position), "components": [
        {"type": "Light", "fields": {"type": "point", "color": color, "intensity": intensity, "range": reach}}],
        "children": [model("Glow", "primitive:sphere", ["lampGlow"], scale=(glow_scale,) * 3)]}


def torch(name, position):
    x, y, z = position
    return {"name": name, "position": [x, y, z], "children": [
        model("Pole", "primitive:cylinder", ["torchPole"], position=(0, -0.6, 0), scale=(0.12, 1.2, 0.12)),
        lamp("Flame", TORCH, (0, 0.7, 0), glow_scale=0.3)]}


def add_content(scene):
    lamps = []
    holder = next(o for o in scene.roots if o["name"] == "PlayerHolder")
    for hull in holder["children"]:
        hull["children"].append(lamp("Lamp", BOAT_LAMP, MAST_TOPS[hull["name"]], glow_scale=0.14))
        lamps.append(f"/PlayerHolder/{hull['name']}/Lamp")
    scene.add_to_level(1, lamp("LighthouseLamp", LIGHTHOUSE_LAMP, (412, 17.1, 186), glow_scale=0.9))
    lamps.append("/Levels/Level2/LighthouseLamp")
    for index, places in TORCHES.items():
        for i, place in enumerate(places):
            scene.add_to_level(index, torch(f"Torch{i + 1}", place))
            lamps.append(f"/Levels/Level{index + 1}/Torch{i + 1}/Flame")
    scene.add_root(
        {"name": "Moon", "components": [{"type": "Light", "fields": {
            "type": "directional", "color": [0.62, 0.72, 1, 1], "intensity": 0}}]},
        {"name": "Daylight", "components": [{"type": "LevelDaylight", "fields": {
            "mMarlinor": "levels", "timeOfDay": "/TimeOfDay", "sun": "/Sun", "moon": "/Moon", "lamps": lamps}}]})
