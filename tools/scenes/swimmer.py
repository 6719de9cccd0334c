"""Writes content/scenes/swimmerDemo.json: the swimmer's demonstration scene.
A generated sea floor whose dry tiles are the shore and whose pits hold the
stretch of water (one trigger volume tagged "Water", which the swimmer and
the camera's under-water look share), a rippling surface, fog particles and
a sun, a ledge rising out of the water with a sword
lying on it, the swimmer in swim trunks with clothes riding on a second rig,
its orbit camera, a keyboard walker on the shore and the labels.

Run from the repository root: python3 tools/scenes/swimmer.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from environment import (add_sea_floor, add_sun, add_underwater_fog, camera_water_fog,  # noqa: E402
                         ensure_linear_fog, surface_components)
import sounds  # noqa: E402
from scenefile import write_scene  # noqa: E402

SWIMMER = "/Swimmer"
CAMERA = "/CharacterCamera"
CAMERA_START = (0, 2, -8)

# The generated floor lays 7 x 11 tiles of 10 units about the origin: columns
# at x -35 ... 35, rows at z -60 ... 50. The pits in columns 2 ... 5 and rows
# 6 ... 9 make the water: x -20 ... 20, z 0 ... 40, from y -10 up to the
# surface at y 0. The floor bends up by about 0.5 near the origin, so the
# shore stands a little above the surface.
FLOOR_TILES = (7, 11)
WATER_PITS = [(column, row) for column in range(2, 6) for row in range(6, 10)]
WATER_CENTER, WATER_SIZE = (0, -5, 20), (40, 10, 40)

# The bones of the engine's "humanoid" layout: name, parent, rest offset.
BONES = [("Bip01", None, (0, 0, 0)), ("Hips", "Bip01", (0, 0.95, 0)), ("Spine", "Hips", (0, 0.12, 0)),
         ("Chest", "Spine", (0, 0.2, 0)), ("Neck", "Chest", (0, 0.22, 0)), ("Head", "Neck", (0, 0.1, 0))]
for side, sx in (("Left", -1), ("Right", 1)):
    BONES += [(side + "Shoulder", "Chest", (0.06 * sx, 0.18, 0)),
              (side + "UpperArm", side + "Shoulder", (0.12 * sx, 0, 0)),
              (side + "LowerArm", side + "UpperArm", (0, -0.28, 0)),
              (side + "Hand", side + "LowerArm", (0, -0.26, 0)),
              (side + "UpperLeg", "Hips", (0.1 * sx, -0.05, 0)),
              (side + "LowerLeg", side + "UpperLeg", (0, -0.42, 0)),
              (side + "Foot", side + "LowerLeg", (0, -0.42, 0)),
              (side + "Toes", side + "Foot", (0, -0.06, 0.12))]


def rig(components=lambda name: []):
    """The bone tree from "Bip01" down, each bone with the given components."""
    def bone(name):
        node = {"name": name, "position": list(BONES_BY_NAME[name][1])}
        comps = components(name)
        if comps:
            node["components"] = comps
        kids = [bone(child) for child, parent, _ in BONES if parent == name]
        if kids:
            node["children"] = kids
        return node
    return bone("Bip01")


BONES_BY_NAME = {name: (parent, offset) for name, parent, offset in BONES}


def block(name, center, size, material, extra=()):
    return {"name": name, "position": list(center), "scale": list(size), "components": [
        {"type": "BoxCollider"}, {"type": "MeshFilter", "fields": {"mesh": "primitive:box"}},
        {"type": "MeshRenderer", "fields": {"materials": [material]}}] + list(extra)}


def water(name, center, size):
    """A water body: a closed box of triangles as a trigger, tagged "Water". Its inside faces
    are what a ray from under the surface meets going up."""
    corners = [[x, y, z] for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    indices = [i for a, b, c, d in faces for i in (a, b, c, a, c, d)]
    return {"name": name, "tag": "Water", "position": list(center), "scale": list(size), "components": [
        {"type": "MeshCollider", "fields": {"isTrigger": True, "vertices": corners, "indices": indices}}]}


def label(text, offset=(0, 0, 0), screen=(-150, 0)):
    return {"type": "LabelTransform", "fields": {
        "relativeCamera": CAMERA, "text": text, "offsetWorld": list(offset), "offsetScreen": list(screen)}}


def swimmer():
    return {"name": "Swimmer", "position": [0, 0.55, -6], "components": [
        {"type": "Rigidbody", "fields": {"mass": 70, "constraints": ["FreezeRotation"], "sleepThreshold": 0}},
        {"type": "CapsuleCollider", "fields": {"center": [0, 0.9, 0], "radius": 0.28, "height": 1.8}},
        {"type": "Animator", "fields": {"controller": "swimmer", "rig": "humanoid", "applyRootMotion": True}},
        {"type": "Character3rdPerson", "fields": {"relativeCamera": CAMERA}},
        {"type": "ResetPosition", "fields": {"useInitialPosition": True}},
    ], "children": [
        rig(),
        {"name": "Body", "components": [
            {"type": "SkinnedMeshRenderer", "fields": {"mesh": "procedural:swimmer", "rootBone": SWIMMER}},
            {"type": "TrianglesDelete", "fields": {"bodyRenderer": "."}}],
         "children": [
             {"name": "UnderShirt", "position": [0, 1.17, 0], "scale": [0.34, 0.2, 0.3],
              "components": [{"type": "TrianglesDeleteBounds", "fields": {"drawBounds": True}}]},
             {"name": "UnderTrousers", "position": [0, 0.72, 0], "scale": [0.34, 0.3, 0.3],
              "components": [{"type": "TrianglesDeleteBounds", "fields": {"drawBounds": True}}]}]},
        {"name": "Clothes", "components": [
            {"type": "SkinnedMeshRenderer", "fields": {"mesh": "procedural:swimmerClothes"}}],
         "children": [rig(lambda name: [{"type": "CopyAnimation"}])]},
    ]}


def sword():
    return {"name": "Sword", "tag": "Sword", "position": [0.3, 0.83, 18.6], "rotation": [0, 90, 0],
            "components": [
                {"type": "Rigidbody", "fields": {"mass": 2}},
                {"type": "BoxCollider", "fields": {"center": [0, 0, 0.4], "size": [0.2, 0.05, 1.0]}},
                {"type": "MeshFilter", "fields": {"mesh": "procedural:sword"}},
                {"type": "MeshRenderer"},
                label("宝剑：靠近后按鼠标左键拾取", (0, 0.3, 0))]}


def scene():
    demo = {"objects": [
        sounds.music("Music", "generated:swimmerMusic", 0.35),
        {"name": CAMERA[1:], "tag": "MainCamera", "position": list(CAMERA_START), "components": [
            {"type": "Camera", "fields": {"farClipPlane": 500}},
            {"type": "CharacterCamera", "fields": {"character": SWIMMER, "angle": -90}},
            camera_water_fog()]},
        {"name": "Shore", "position": [0, 0.5, -2], "components": [label("海岸", (0, 1.2, 0))]},
        water("Water", WATER_CENTER, WATER_SIZE),
        {"name": "WaterSurface", "position": [0, 0, 20], "scale": [4, 1, 4], "components": surface_components(material="poolWater")},
        block("Ledge", (0, -4.6, 19), (6, 10.8, 6), "dock", extra=[label("岩架：抓住后向前攀爬", (0, 7.2, -3))]),
        swimmer(),
        sword(),
        {"name": "Walker", "position": [-8, 1.5, -12], "components": [
            {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.3}},
            {"type": "CharacterMovement"},
            {"type": "MeshFilter", "fields": {"mesh": "primitive:capsule"}}, {"type": "MeshRenderer"},
            label("键盘行走者（W A S D，空格跳）", (0, 1.2, 0))]},
        {"name": "Demo", "components": [
            # The pointer stays hidden and locked while playing, so the mouse turns the camera
            # round without end; the window's pause (Escape) frees it and resuming locks it again.
            {"type": "HideCursor", "fields": {"showCursor": False, "lockCursor": True}},
            {"type": "ResetLevel", "fields": {"resetKey": 283}},
            {"type": "TestWorldLabels", "fields": {
                "sword": "/Sword", "warrior": SWIMMER, "relativeCamera": CAMERA}}]},
    ]}
    add_sea_floor(demo, duplicates=FLOOR_TILES, pits=WATER_PITS, pit_water=False)
    add_underwater_fog(demo, CAMERA, center=WATER_CENTER, size=WATER_SIZE)
    add_sun(demo, CAMERA, camera_position=CAMERA_START)
    demo["objects"] += ensure_linear_fog(demo["objects"])
    return demo


if __name__ == "__main__":
    write_scene(os.path.join("content", "scenes", "swimmerDemo.json"), scene(), __file__)
