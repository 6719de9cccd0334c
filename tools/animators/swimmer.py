"""Writes content/animators/swimmer.json: the swimmer's animation controller
with its five layers (0 "Stand", 1 crouch, 2 air, 3 swim, 4 held sword) and
the clips it plays that the engine does not generate. Layer 0 carries the
root motion: walking, running, strafing, turning and swimming up and down
move the body; the other layers only pose it.

Run from the repository root: python3 tools/animators/swimmer.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "scenes"))
from scenefile import write_scene  # noqa: E402

HIPS = "Bip01/Hips"
SPINE = HIPS + "/Spine"
CHEST = SPINE + "/Chest"
HEAD = CHEST + "/Neck/Head"
HIPS_REST = (0, 0.95, 0)


def arm(side, part):
    path = CHEST + f"/{side}Shoulder/{side}UpperArm"
    if part in ("LowerArm", "Hand"):
        path += f"/{side}LowerArm"
    if part == "Hand":
        path += f"/{side}Hand"
    return path


def leg(side, part):
    path = HIPS + f"/{side}UpperLeg"
    if part in ("LowerLeg", "Foot"):
        path += f"/{side}LowerLeg"
    if part == "Foot":
        path += f"/{side}Foot"
    return path


def limb(side, part):
    return arm(side, part) if "Arm" in part or part == "Hand" else leg(side, part)


class Clip:
    def __init__(self, length, loop=True):
        self.length, self.loop, self.curves = length, loop, []

    def keys(self, path, prop, keys, interpolation="cubic"):
        self.curves.append({"path": path, "property": prop, "interpolation": interpolation,
                            "keys": [[round(t, 4)] + [round(v, 4) for v in value] for t, value in keys]})
        return self

    def wave(self, path, base, amplitude, phase=0.0, cycles=1, prop="rotation"):
        count = 12 * cycles
        keys = []
        for i in range(count + 1):
            t = self.length * i / count
            s = math.sin(2 * math.pi * (cycles * t / self.length + phase))
            keys.append((t, [b + a * s for b, a in zip(base, amplitude)]))
        return self.keys(path, prop, keys)

    def pose(self, path, euler):
        return self.keys(path, "rotation", [(0, euler)])

    def both(self, part, euler, amplitude=(0, 0, 0), phase=0.0, right_phase=None):
        """A limb pose on both sides; the right side mirrors turns about Y and Z."""
        right_phase = phase if right_phase is None else right_phase
        mirror = lambda v: [v[0], -v[1], -v[2]]  # noqa: E731
        self.wave(limb("Left", part), euler, amplitude, phase)
        self.wave(limb("Right", part), mirror(euler), mirror(amplitude), right_phase)
        return self

    def hips(self, keys):
        return self.keys(HIPS, "position", [(t, [r + d for r, d in zip(HIPS_REST, v)]) for t, v in keys])

    def root_move(self, delta):
        return self.keys("", "position", [(0, [0, 0, 0]), (self.length, delta)], "linear")

    def root_turn(self, degrees):
        return self.keys("", "rotation", [(0, [0, 0, 0]), (self.length / 2, [0, degrees / 2, 0]),
                                          (self.length, [0, degrees, 0])], "linear")

    def json(self):
        return {"length": self.length, "loop": self.loop, "curves": self.curves, "events": []}


def stepping(clip, swing, knee, phase_right=0.5):
    clip.both("UpperLeg", [0, 0, 0], [swing, 0, 0], 0, phase_right)
    clip.both("LowerLeg", [knee, 0, 0], [knee, 0, 0], 0.25, 0.25 + phase_right)
    return clip


def walk_back():
    c = Clip(1.0).root_move([0, 0, -1.0])
    return stepping(c, -20, 12).both("UpperArm", [0, 0, 0], [10, 0, 0], 0.5, 0)


def strafe(direction):
    c = Clip(1.0).root_move([1.2 * direction, 0, 0])
    c.both("UpperLeg", [0, 0, 0], [0, 0, 12 * direction], 0, 0.5)
    return c.both("LowerLeg", [8, 0, 0], [6, 0, 0], 0.25, 0.75)


def turn(direction):
    c = Clip(1.0).root_turn(120 * direction)
    return stepping(c, 10, 8).wave(CHEST, [0, 0, 0], [0, 3 * direction, 0])


def crouch():
    c = Clip(1.0).hips([(0, [0, -0.38, 0.05])])
    c.pose(SPINE, [25, 0, 0])
    c.both("UpperLeg", [-75, 0, 0])
    c.both("LowerLeg", [110, 0, 0])
    return c.both("UpperArm", [-20, 0, 6])


def crouch_walk():
    c = Clip(1.2).hips([(0, [0, -0.38, 0.05])])
    c.pose(SPINE, [25, 0, 0])
    c.both("UpperLeg", [-70, 0, 0], [20, 0, 0], 0, 0.5)
    c.both("LowerLeg", [105, 0, 0], [15, 0, 0], 0.25, 0.75)
    return c.both("UpperArm", [-20, 0, 6], [10, 0, 0], 0.5, 0)


def fall():
    c = Clip(0.8)
    c.both("UpperArm", [-100, 0, 40], [10, 0, 5])
    c.both("UpperLeg", [-20, 0, 0], [8, 0, 0], 0, 0.5)
    return c.both("LowerLeg", [30, 0, 0], [8, 0, 0])


def land():
    c = Clip(0.5, loop=False).hips([(0, [0, -0.1, 0]), (0.5, [0, -0.2, 0])])
    c.both("UpperLeg", [-45, 0, 0])
    c.both("LowerLeg", [60, 0, 0])
    return c.both("UpperArm", [-60, 0, 20])


def swim_vertical(direction):
    c = Clip(1.0).root_move([0, 0.9 * direction, 0])
    c.both("UpperArm", [-90 if direction > 0 else -30, 0, 60], [25, 0, 20])
    return c.both("UpperLeg", [-15, 0, 0], [25, 0, 0], 0, 0.5)


def tread(rise=0):
    c = Clip(1.6)
    c.pose(SPINE, [10 - 15 * rise, 0, 0])
    c.both("UpperArm", [-40 - 30 * rise, 0, 50], [0, 0, 25])
    c.both("LowerArm", [-40, 0, 0], [15, 0, 0], 0.25)
    c.both("UpperLeg", [-20, 0, 0], [25, 0, 0], 0, 0.5)
    return c.both("LowerLeg", [40, 0, 0], [25, 0, 0], 0.25, 0.75)


def pick_up_sword():
    c = Clip(1.5, loop=False)
    c.hips([(0, [0, 0, 0]), (0.45, [0, -0.35, 0.05]), (0.9, [0, -0.3, 0]), (1.5, [0, 0, 0])])
    c.keys(SPINE, "rotation", [(0, [0, 0, 0]), (0.45, [55, 0, 0]), (0.9, [40, 0, 0]), (1.5, [0, 0, 0])])
    for side in ("Left", "Right"):
        c.keys(leg(side, "UpperLeg"), "rotation", [(0, [0, 0, 0]), (0.45, [-60, 0, 0]), (1.5, [0, 0, 0])])
        c.keys(leg(side, "LowerLeg"), "rotation", [(0, [0, 0, 0]), (0.45, [80, 0, 0]), (1.5, [0, 0, 0])])
    c.keys(arm("Right", "UpperArm"), "rotation", [(0, [0, 0, 0]), (0.45, [-50, 0, 0]), (1.5, [-35, 0, 0])])
    return c.keys(arm("Right", "LowerArm"), "rotation", [(0, [0, 0, 0]), (0.45, [-10, 0, 0]), (1.5, [-50, 0, 0])])


def sword_pose(c):
    c.pose(arm("Right", "UpperArm"), [-35, 0, -10])
    c.pose(arm("Right", "LowerArm"), [-50, 0, 0])
    c.pose(arm("Left", "UpperArm"), [-20, 0, 15])
    return c.pose(SPINE, [5, 10, 0])


def sword_idle():
    c = sword_pose(Clip(2.0))
    c.both("UpperLeg", [-10, 0, 0], [2, 0, 0])
    return c.both("LowerLeg", [15, 0, 0], [2, 0, 0])


def sword_walk(direction):
    return stepping(sword_pose(Clip(1.0).root_move([0, 0, 1.2 * direction])), 22 * direction, 14)


def attack():
    c = Clip(0.8)
    c.keys(arm("Right", "UpperArm"), "rotation",
           [(0, [-35, 0, -10]), (0.25, [-160, 0, -20]), (0.45, [-20, 0, 10]), (0.8, [-35, 0, -10])])
    c.keys(arm("Right", "LowerArm"), "rotation", [(0, [-50, 0, 0]), (0.25, [-70, 0, 0]), (0.45, [-5, 0, 0]),
                                                   (0.8, [-50, 0, 0])])
    c.keys(SPINE, "rotation", [(0, [5, 10, 0]), (0.25, [-5, -20, 0]), (0.45, [20, 30, 0]), (0.8, [5, 10, 0])])
    c.pose(arm("Left", "UpperArm"), [-20, 0, 15])
    return c


def hold_sword():
    c = Clip(1.0)
    c.pose(arm("Right", "UpperArm"), [-10, 0, -5])
    return c.pose(arm("Right", "LowerArm"), [-70, 0, 0])


CLIPS = {
    "walkBack": walk_back(), "strafeLeft": strafe(-1), "strafeRight": strafe(1),
    "turnLeft": turn(-1), "turnRight": turn(1),
    "crouch": crouch(), "crouchWalk": crouch_walk(), "fall": fall(), "land": land(),
    "swimUp": swim_vertical(1), "swimDown": swim_vertical(-1),
    "tread": tread(), "treadRise": tread(1), "treadSink": tread(-1),
    "pickUpSword": pick_up_sword(), "swordIdle": sword_idle(),
    "swordWalk": sword_walk(1), "swordWalkBack": sword_walk(-1),
    "attack": attack(), "holdSword": hold_sword(),
}


def param(name, kind):
    return {"name": name, "type": kind}


def when(parameter, mode, threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def go(to, *conditions, duration=0.2, exit_time=None):
    t = {"to": to, "duration": duration}
    if conditions:
        t["conditions"] = list(conditions)
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def blend1(parameter, children):
    return {"blend": "1d", "parameter": parameter,
            "children": [{"motion": m, "threshold": t} for m, t in children]}


def blend2(x, y, children):
    return {"blend": "freeformDirectional", "parameters": [x, y],
            "children": [{"motion": m, "position": list(p)} for m, p in children]}


def state(name, motion, *transitions):
    return {"name": name, "motion": motion, "transitions": list(transitions)}


STILL = (when("Vertical Velocity", "less", 0.02), when("Vertical Velocity", "greater", -0.02))


def stand_layer():
    ground = blend2("Strafe Input", "Speed Input", [
        ("humanoid/idle", (0, 0)), ("humanoid/walk", (0, 1)), ("humanoid/run", (0, 2)),
        ("walkBack", (0, -1)), ("strafeLeft", (-1, 0)), ("strafeRight", (1, 0))])
    locomotion = blend1("Rotation Input", [("turnLeft", -1), (ground, 0), ("turnRight", 1)])
    swim_vertical = blend2("Swim Vertical Input", "Speed Input", [
        ("humanoid/idle", (0, 0)), ("humanoid/walk", (0, 1)), ("swimUp", (1, 0)), ("swimDown", (-1, 0))])
    return {
        "name": "Stand", "defaultState": "Locomotion",
        "states": [
            state("Locomotion", locomotion,
                  go("Pick Up Sword", when("Sword", "if"), when("Stance", "ifNot"), duration=0.15),
                  go("Sword Movement", when("Stance", "if")),
                  go("Swim Vertical", when("Swim Vertical Input", "greater", 0.2), *STILL),
                  go("Swim Vertical", when("Swim Vertical Input", "less", -0.2), *STILL)),
            state("Swim Vertical", swim_vertical,
                  go("Locomotion", when("Swim Vertical Input", "less", 0.1),
                     when("Swim Vertical Input", "greater", -0.1)),
                  go("Locomotion", when("Vertical Velocity", "greater", 0.03)),
                  go("Locomotion", when("Vertical Velocity", "less", -0.03)),
                  go("Pick Up Sword", when("Sword", "if"), when("Stance", "ifNot"), duration=0.15),
                  go("Sword Movement", when("Stance", "if"))),
            state("Pick Up Sword", "pickUpSword", go("Sword Movement", exit_time=1, duration=0)),
            state("Sword Movement", blend1("Speed Input", [("swordWalkBack", -1), ("swordIdle", 0), ("swordWalk", 1)]),
                  go("Attack", when("Sword", "if"), duration=0.1),
                  go("Locomotion", when("Stance", "ifNot"), duration=0.25)),
            state("Attack", "attack", go("Sword Movement", when("Sword", "ifNot"), duration=0.15)),
            state("Climb", "humanoid/climb", go("Locomotion", when("Climb", "ifNot"))),
        ],
        "anyState": [go("Climb", when("Climb", "if"), duration=0.1)],
    }


def overlay(name, states, any_state=(), mask=None):
    layer = {"name": name, "weight": 0, "defaultState": states[0]["name"], "states": states}
    if any_state:
        layer["anyState"] = list(any_state)
    if mask:
        layer["mask"] = mask
    return layer


def controller():
    return {
        "parameters": [
            param("Rotation Input", "float"), param("Speed Input", "float"), param("Strafe Input", "float"),
            param("Swim Vertical Input", "float"), param("Sword", "bool"), param("Stance", "bool"),
            param("Dangle", "bool"), param("Vertical Velocity", "float"), param("Climb", "bool")],
        "clips": {name: clip.json() for name, clip in CLIPS.items()},
        "layers": [
            stand_layer(),
            overlay("Crouch", [state("Crouch", blend1("Speed Input", [
                ("crouchWalk", -1), ("crouch", 0), ("crouchWalk", 1)]))]),
            overlay("Air", [
                state("Airborne", blend1("Vertical Velocity", [("land", -8), ("fall", -2), ("humanoid/jump", 3)])),
                state("Hang", "humanoid/hang", go("Airborne", when("Dangle", "ifNot"))),
                state("Climb", "humanoid/climb", go("Airborne", when("Climb", "ifNot")))],
                any_state=[go("Climb", when("Climb", "if"), duration=0.1),
                           go("Hang", when("Dangle", "if"), duration=0.15)]),
            overlay("Swim", [state("Swim", blend2("Swim Vertical Input", "Speed Input", [
                ("tread", (0, 0)), ("humanoid/swim", (0, 1)), ("treadRise", (1, 0)), ("treadSink", (-1, 0))]))]),
            overlay("Sword", [state("Hold", "holdSword")], mask=[CHEST + "/RightShoulder"]),
        ],
    }


if __name__ == "__main__":
    write_scene(os.path.join("content", "animators", "swimmer.json"), controller(), __file__)
