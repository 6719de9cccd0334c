"""Builders for the water and environment objects of scene files: the
camera's above-water and under-water looks, the generated sea floor with
water-filled pits, fog particles that fade near the camera, and the sun
that keeps its distance from the camera.

The add_* functions put their objects into a scene (a dict with "objects");
a scene generator calls them, for instance:

    add_sea_floor(scene, duplicates=(5, 10), pits=[(2, 4)])
    add_underwater_fog(scene, "/Player/Camera", center=(0, -4, 0))
    add_sun(scene, "/Player/Camera", camera_position=(0, 2, -6))
    scene["objects"] += ensure_linear_fog(scene["objects"])
"""
import math

TILE = 10  # the floor tile and the pit water: "primitive:plane", 10 x 10 units


def look(fog, ambient, start, end):
    """A camera look (CameraFogState) for CameraWaterFog."""
    return {"fogcolor": list(fog), "ambientLight": list(ambient), "fogStartDistance": start, "fogEndDistance": end}


ABOVE_WATER = look((0.66, 0.78, 0.88, 1), (0.55, 0.6, 0.66, 1), 60, 700)
UNDER_WATER = look((0.05, 0.24, 0.33, 1), (0.12, 0.3, 0.38, 1), 0, 30)


def camera_water_fog(outside=ABOVE_WATER, underwater=UNDER_WATER):
    """The main camera's script; it finds the water bodies by the tag "Water"."""
    return {"type": "CameraWaterFog", "fields": {"outSideState": outside, "underwaterState": underwater}}


def linear_fog(fields):
    """Switches a RenderSettingsAsset's fields to linear fog, which the looks set."""
    fields.update({"fog": True, "fogMode": "linear"})
    return fields


def find_components(objects, kind):
    """Every component of that type in a list of objects and their children."""
    found = []
    for o in objects:
        found += [c for c in o.get("components", []) if c["type"] == kind]
        found += find_components(o.get("children", []), kind)
    return found


def ensure_linear_fog(objects, outside=ABOVE_WATER):
    """Makes the render settings among `objects` use linear fog. Answers the
    objects to add: none, or render settings of their own when there were none."""
    settings = find_components(objects, "RenderSettingsAsset")
    for s in settings:
        linear_fog(s.setdefault("fields", {}))
    if settings:
        return []
    return [{"name": "SeaLook", "components": [{"type": "RenderSettingsAsset", "fields": linear_fog({
        "fogColor": outside["fogcolor"], "ambientLight": outside["ambientLight"],
        "fogStartDistance": outside["fogStartDistance"], "fogEndDistance": outside["fogEndDistance"]})}]}]


def water_body(name, position, size, center=(0, 0, 0), surface=None):
    """A water volume tagged "Water": a trigger box (`center` and `size` in the
    object's space) enclosing the water, with an optional surface object."""
    box = {"type": "BoxCollider", "fields": {"isTrigger": True, "center": list(center), "size": list(size)}}
    return {"name": name, "tag": "Water", "position": list(position), "components": [box],
            "children": [surface] if surface else []}


def surface_components(wave_distance=40, material="seaWater"):
    """A rippling, scrolling water surface that turns over when the camera dives:
    the open sea ("seaWater"), or a pool whose floor shows through ("poolWater")."""
    return [
        {"type": "MeshFilter", "fields": {"mesh": "primitive:plane"}},
        {"type": "MeshRenderer", "fields": {"materials": [material], "castShadows": False}},
        {"type": "WaterWave", "fields": {"distance": wave_distance}},
        {"type": "WaterMoverjs", "fields": {"scrollSpeed": 0.4}},
        {"type": "WaterFlipNormals"},
    ]


def add_sea_floor(scene, duplicates=(5, 10), pits=(), name="SeaFloor", pit_water=True):
    """The generated floor: a grid of bent 10 x 10 tiles about the world origin
    (at y = 0), with a water-filled pit, one tile deep, in each listed cell
    (column, row). The tiles end up below the holder named `name`. With
    `pit_water` False the pits get an empty marker each instead of a pool of
    their own, for a scene whose own water body fills them."""
    half = TILE / 2
    # The tile's own collider until the floor is generated: its flat square.
    square = [[-half, 0, -half], [-half, 0, half], [half, 0, half], [half, 0, -half]]
    tile = {"name": "FloorTile", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "primitive:plane"}},
        {"type": "MeshRenderer", "fields": {"materials": ["seaFloor"]}},
        {"type": "MeshCollider", "fields": {"vertices": square, "indices": [0, 1, 2, 0, 2, 3]}},
        {"type": "CreateFloor", "fields": {
            "duplicates": list(duplicates), "water": [list(p) for p in pits],
            "waterTemplate": f"/{name}Templates/PitWater"}}]}
    # A still, clear pool: its texture drifts and stays sharp at a distance.
    pit_surface = {"name": "Surface", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "primitive:plane"}},
        {"type": "MeshRenderer", "fields": {"materials": ["poolWater"], "castShadows": False}},
        {"type": "WaterScroller", "fields": {"scrollSpeed": 0.05}},
        {"type": "mipmap2"},
        {"type": "WaterFlipNormals"}]}
    # Kept inactive: only its copies in the pits take part in the scene.
    pool = water_body("PitWater", (0, 0, 0), (TILE, TILE, TILE), center=(0, -half, 0), surface=pit_surface)
    templates = {"name": f"{name}Templates", "active": False, "children": [
        pool if pit_water else {"name": "PitWater"}]}
    floor = {"name": name, "children": [tile]}
    scene["objects"] += [floor, templates]
    return floor


def add_underwater_fog(scene, camera, center=(0, -5, 0), size=(60, 10, 60), fade=5, name="UnderwaterFog"):
    """Slow, long-lived fog particles filling a box, in world space, that fade
    and go as they come within `fade` units of the camera (a path). The haze
    is added to what lies behind it, in a grey that Fog's fade keeps, so a
    particle darkening near the camera thins away instead of turning into a
    black disc."""
    fog = {"name": name, "position": list(center), "components": [
        {"type": "ParticleSystem", "fields": {
            "simulationSpace": "world", "shape": "box", "shapeBoxSize": list(size),
            "startLifetime": [8, 14], "startSpeed": [0.05, 0.3], "startSize": [1.5, 4],
            "startColor": [[0.05, 0.05, 0.05, 1], [0.09, 0.09, 0.09, 1]], "blending": "additive",
            "rateOverTime": 40, "maxParticles": 1000}},
        {"type": "Fog", "fields": {"relativeCamera": camera, "startFadeDistance": fade}}]}
    scene["objects"].append(fog)
    return fog


def add_sun(scene, camera, camera_position=(0, 0, 0), offset=(200, 300, 400), name="Sun"):
    """A sun disc with a directional light, `offset` from the camera (a path,
    standing at `camera_position` when the scene starts), that keeps that
    offset however far the camera goes; the light shines towards the camera."""
    length = math.sqrt(sum(c * c for c in offset))
    fx, fy, fz = (-c / length for c in offset)
    pitch = math.degrees(math.asin(-fy))
    yaw = math.degrees(math.atan2(fx, fz))
    sun = {"name": name, "position": [p + o for p, o in zip(camera_position, offset)],
           "rotation": [round(pitch, 3), round(yaw, 3), 0], "scale": [30, 30, 30], "components": [
               {"type": "MeshFilter", "fields": {"mesh": "primitive:sphere"}},
               {"type": "MeshRenderer", "fields": {"materials": ["sunDisc"], "castShadows": False}},
               {"type": "Light", "fields": {"type": "directional", "color": [1, 0.96, 0.86, 1], "intensity": 1.1}},
               {"type": "Sun", "fields": {"relativeCamera": camera}}]}
    scene["objects"].append(sun)
    return sun
