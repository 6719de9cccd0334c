"""Writes content/scenes/swimmerDemo.json: the swimmer's demonstration scene.
A shore to start on, a stretch of water (the trigger volume tagged "Water",
which the water effects reuse), a ledge rising out of the water with a sword
lying on it, the swimmer in swim trunks with clothes riding on a second rig,
its orbit camera, a keyboard walker on the shore and the labels.

Run from the repository root: python3 tools/scenes/swimmer.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenefile import write_scene  # noqa: E402

SWIMMER = "/Swimmer"
CAMERA = "/CharacterCamera"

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
    return {"name": "Swimmer", "position": [0, 0, -6], "components": [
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
    return {"objects": [
        {"name": "Sun", "rotation": [50, -30, 0], "components": [
            {"type": "Light", "fields": {"type": "directional", "intensity": 1.1}}]},
        {"name": CAMERA[1:], "tag": "MainCamera", "position": [0, 2, -8], "components": [
            {"type": "Camera", "fields": {"farClipPlane": 500}},
            {"type": "CharacterCamera", "fields": {"character": SWIMMER, "angle": -90}}]},
        block("Shore", (0, -1, -10), (40, 2, 20), "grass", extra=[label("海岸", (0, 1.2, 8))]),
        block("SeaFloor", (0, -5, 20), (40, 2, 40), "sand", extra=[{"type": "CopyMesh", "fields": {"otherMesh": "/Shore"}}]),
        water("Water", (0, -2, 20), (40, 4, 40)),
        {"name": "WaterSurface", "position": [0, 0, 20], "scale": [4, 1, 4], "components": [
            {"type": "MeshFilter", "fields": {"mesh": "primitive:plane"}},
            {"type": "MeshRenderer", "fields": {"materials": ["paintBlue"]}}]},
        block("Ledge", (0, -1.6, 19), (6, 4.8, 6), "dock", extra=[label("岩架：抓住后向前攀爬", (0, 2.9, -3))]),
        swimmer(),
        sword(),
        {"name": "Walker", "position": [-8, 1, -12], "components": [
            {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.3}},
            {"type": "CharacterMovement"},
            {"type": "MeshFilter", "fields": {"mesh": "primitive:capsule"}}, {"type": "MeshRenderer"},
            label("键盘行走者（W A S D，空格跳）", (0, 1.2, 0))]},
        {"name": "Demo", "components": [
            {"type": "HideCursor", "fields": {"toggleKey": 27}},
            {"type": "ResetLevel", "fields": {"resetKey": 283}},
            {"type": "TestWorldLabels", "fields": {
                "sword": "/Sword", "warrior": SWIMMER, "relativeCamera": CAMERA}}]},
    ]}


if __name__ == "__main__":
    write_scene(os.path.join("content", "scenes", "swimmerDemo.json"), scene())
