"""The sea of the gameplay scene: rippling, scrolling surface tiles over every
level's road, the sea's water body and water area, the cameras' above-water
and under-water looks, and spray and smoke effects that run only near the
camera. gameplay.py calls `add_content` with the scene being built; the tiles
follow the start points and destinations that scene lays out.
"""
import math

from environment import camera_water_fog, ensure_linear_fog, surface_components, water_body

TILE = 50       # a surface tile: "primitive:plane" (10 x 10) scaled by 5
MARGIN = 50     # sea beyond each end of a level's road
DEPTH = 100     # the water body reaches this far below the surface
WAVE_DISTANCE = 40  # a tile ripples while the camera is this near its centre: always the one below it


def _walk(objects, path=""):
    for o in objects:
        here = f"{path}/{o['name']}"
        yield here, o
        yield from _walk(o.get("children", []), here)


def _roads(objects):
    """Each level's start and destination on the sea (x, z), read from the scene."""
    places = {path: o.get("position", [0, 0, 0]) for path, o in _walk(objects)}
    roads = []
    for i in range(1, 100):
        start, end = places.get(f"/StartPoints/Start{i}"), places.get(f"/Levels/Level{i}/Destination")
        if start is None or end is None:
            break
        roads.append(((start[0], start[2]), (end[0], end[2])))
    return roads


def _tile_cells(roads):
    """Grid cells (column, row) of TILE units covering every road with its margin."""
    cells = set()
    for (sx, sz), (ex, ez) in roads:
        x0, x1 = min(sx, ex) - MARGIN, max(sx, ex) + MARGIN
        z0, z1 = min(sz, ez) - MARGIN, max(sz, ez) + MARGIN
        for i in range(math.floor(x0 / TILE), math.ceil(x1 / TILE)):
            for j in range(math.floor(z0 / TILE), math.ceil(z1 / TILE)):
                cells.add((i, j))
    return sorted(cells)


def surface(cells):
    """The surface tiles, one object per cell, at sea level."""
    return {"name": "SeaSurface", "children": [
        {"name": f"Tile_{i}_{j}", "position": [(i + 0.5) * TILE, 0, (j + 0.5) * TILE],
         "scale": [TILE / 10, 1, TILE / 10], "components": surface_components(WAVE_DISTANCE)}
        for i, j in cells]}


def _sea_box(cells):
    """Centre and size of the water body below all the tiles."""
    lo_x, hi_x = min(i for i, _ in cells) * TILE, (max(i for i, _ in cells) + 1) * TILE
    lo_z, hi_z = min(j for _, j in cells) * TILE, (max(j for _, j in cells) + 1) * TILE
    return [(lo_x + hi_x) / 2, -DEPTH / 2, (lo_z + hi_z) / 2], [hi_x - lo_x, DEPTH, hi_z - lo_z]


def water(cells):
    center, size = _sea_box(cells)
    return water_body("SeaWater", center, size)


def water_areas(cells):
    center, size = _sea_box(cells)
    return {"name": "WaterAreas", "components": [{"type": "WaterAreas", "fields": {
        "areas": [{"bounds": {"center": center, "extents": [s / 2 for s in size]}}]}}]}


def _effect(name, position, distance, particles):
    """A particle effect that runs only while the camera is nearer than `distance`."""
    fields = {"playOnAwake": False, "simulationSpace": "world"}
    fields.update(particles)
    # Turned so that the emitter's +Z points up.
    return {"name": name, "position": list(position), "rotation": [-90, 0, 0], "components": [
        {"type": "ParticleSystem", "fields": fields},
        {"type": "DisableParticleDistance", "fields": {"distance": distance}}]}


def effects(roads):
    """Spray breaking at each destination and smoke from a wreck beside each road."""
    spray = {"startLifetime": [0.8, 1.6], "startSpeed": [3, 6], "startSize": [0.3, 0.9], "gravityModifier": 0.6,
             "startColor": [[0.85, 0.92, 1, 0.8], [1, 1, 1, 1]], "rateOverTime": 30, "shapeAngle": 20,
             "maxParticles": 200}
    smoke = {"startLifetime": [4, 7], "startSpeed": [0.8, 1.6], "startSize": [2, 4],
             "startColor": [[0.25, 0.25, 0.25, 0.7], [0.5, 0.5, 0.5, 0.5]], "rateOverTime": 6, "shapeAngle": 10,
             "maxParticles": 100}
    children = []
    for n, ((sx, sz), (ex, ez)) in enumerate(roads, start=1):
        children.append(_effect(f"Level{n}Spray", (ex, 0, ez + 6), 120, spray))
        children.append(_effect(f"Level{n}Smoke", ((sx + ex) / 2 + 40, 0, (sz + ez) / 2), 150, smoke))
    return {"name": "SeaEffects", "children": children}


def wreck(n, road):
    """The burnt-out boat the smoke beside a level's road rises from."""
    (sx, sz), (ex, ez) = road
    return {"name": "Wreck", "position": [(sx + ex) / 2 + 41, 0, (sz + ez) / 2 - 2], "rotation": [0, 35 * n, 0],
            "components": [{"type": "MeshFilter", "fields": {"mesh": "procedural:wreck"}},
                           {"type": "MeshRenderer", "fields": {"materials": ["wreck", "wreck"]}}]}


def _full_screen_cameras(objects):
    """The objects tagged "MainCamera" that fill the screen when they show (not insets)."""
    for _, o in _walk(objects):
        cameras = [c for c in o.get("components", []) if c["type"] == "Camera"]
        if o.get("tag") == "MainCamera" and not any("rect" in c.get("fields", {}) for c in cameras):
            yield o


def add_content(scene):
    """Adds the sea to the gameplay scene being built (its roots) and the
    looks to every camera that can be the main camera."""
    objects = scene.build()["objects"]
    roads = _roads(objects)
    cells = _tile_cells(roads)
    for camera in _full_screen_cameras(objects):
        camera.setdefault("components", []).append(camera_water_fog())
    # Each level's tiles go in its own group: the level set-up keeps the
    # played level's sea only, and a frame does not ripple and scroll the
    # tiles of nine other levels.
    for index, road in enumerate(roads):
        scene.add_to_level(index, surface(_tile_cells([road])), wreck(index + 1, road))
    scene.add_root(*ensure_linear_fog(objects), water(cells), water_areas(cells), effects(roads))
