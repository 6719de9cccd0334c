"""The road levels' own content (docs/levels.md): the level 1 ambush with its
six shots, intermediate stops, running, chasing and circling sharks, shark
wake-up triggers and the finish lines of levels 6 and 10.

Positions are in the level group's frame, which lies at the world origin:
level n's sea is around x = 400 (n - 1)."""
from gameplay_parts import (BOAT1, CAR_CAMERA, DANGER_IMAGE, DRIVING_CONTROLS, FOLLOWER, HUNTING_SIZE, SEA_Y, camera,
                            chasing_shark, circling_shark, figure, finish_line, intermediate_stop, island, model,
                            place, running_shark, shark_model, trigger, wake_up_trigger)

# Running sharks that would follow the boat over a finish line hold this far
# from it: a boat that has stopped at the dock behind the line keeps them out.
LINE_HOLD = 45


def shot(name, cam, props=()):
    return {"name": name, "children": [cam] + list(props)}


def ambush_shots():
    """Six shots round the spot where the boat is stopped, north of the
    ambush trigger: the stop, the sharks gathering, the children, a shark
    rushing in, the sea ahead and, as an inset that outlasts the others, the
    sharks' lair up ahead: sharks circling off the dock, seen from above. The
    inset stands at the top left, between the driving controls' mode buttons
    and the clock, clear of the minimap and the pause button."""
    rushing = shark_model("Rusher", position=(-14, SEA_Y, 90), rotation=(0, 120, 0))
    rushing["components"].append({"type": "sharkMover", "fields": {"speed": 7}})
    return {"name": "AmbushShots", "children": [
        shot("Video1", camera("Camera", (0, 7, 48), (18, 0, 0))),
        shot("Video2", camera("Camera", (32, 9, 70), (14, -90, 0)),
             [circling_shark("Gathering1", (0, 78), 12, 1), circling_shark("Gathering2", (-6, 64), 8, 1.5)]),
        shot("Video3", camera("Camera", (0, 2.4, 82), (8, 180, 0), fov=35)),
        shot("Video4", camera("Camera", (-2, 1.2, 68), (2, -60, 0)), [rushing]),
        shot("Video5", camera("Camera", (0, 3, 60), (5, 0, 0), fov=65)),
        shot("Video6", camera("Camera", (0, 6, 140), (28, 0, 0), depth=1, rect=(0.15, 0.6, 0.25, 0.26)),
             [lair_shark("Lair1", (0, 152), 4, 1.2), lair_shark("Lair2", (2, 151), 7, 0.8)])]}


def lair_shark(name, centre, radius, speed):
    """A large shark circling at the surface, its back and fin out of the
    water; part of the shot, not one of the level's sharks (a stop clears
    those, and the minimap marks them)."""
    circling = circling_shark(name, centre, radius, speed)
    circling["position"][1] = 0.1
    shark = circling["children"][0]
    del shark["tag"]
    place(shark, scale=HUNTING_SIZE)
    return circling


def ambush_dummy():
    """Stands in for the boat while the shots play: a hull and its driver."""
    return {"name": "AmbushDummy", "active": False, "children": [
        model("Hull", "procedural:boat1", ["paintBlue", "boatDeck"]),
        figure("Driver", "skin", position=(0, 0.6, -0.3))]}


def level1():
    """Harbour ambush: the trigger at z = 50 runs the ambush, which places
    the stop where the boat was; the enemy sharks behind wake at its end; the
    wake-up trigger at z = 120 rouses a shark lurking near the dock."""
    enemies = [chasing_shark("EnemyShark1", (-25, SEA_Y, 40)), chasing_shark("EnemyShark2", (25, SEA_Y, 45)),
               chasing_shark("EnemyShark3", (0, SEA_Y, 15))]
    ambush = {"name": "Ambush", "position": [0, 0, 50], "components": [
        trigger((80, 8, 4)),
        {"type": "Level1EnemyAttack", "fields": {
            "KestoCanvas": DRIVING_CONTROLS, "dummyPlayer": "../AmbushDummy", "Player": BOAT1,
            "KestoCamera": CAR_CAMERA, "SharkEnemy": [f"../EnemySharks/EnemyShark{i}" for i in (1, 2, 3)],
            "DangerImage": DANGER_IMAGE, "Girl": FOLLOWER + "/Girl", "Boy": FOLLOWER + "/Boy",
            **{f"Video{i}": f"../AmbushShots/Video{i}" for i in range(1, 7)},
            "nextDestination": "../Stop"}}]}
    return [ambush, ambush_shots(), ambush_dummy(),
            {"name": "EnemySharks", "children": enemies},
            intermediate_stop("Stop", (0, 0, 60), "../Destination", size=(24, 6, 16), active=False),
            wake_up_trigger("WakeUp", (0, 0, 120), "../LurkingShark"),
            running_shark("LurkingShark", (45, SEA_Y, 175), 2, active=False),
            model("Dock", "procedural:dock", ["plain"], position=(10, 0, 205))]


def reef_island(name, centre, size=1.5):
    """An island the boat cannot pass through, with reefs breaking the water round it."""
    reefs = [model(f"Reef{i + 1}", "procedural:reef", ["plain"], position=p, rotation=(0, 70 * i, 0))
             for i, p in enumerate([(13, 0.5, 4), (-11, 0.5, -8), (2, 0.5, -14)])]
    return island(name, centre, size, children=[{"name": "Reef"}] + reefs)


def level2():
    """Lighthouse buoy: the reef island in the middle is passed on its west
    side; two running sharks from the north and west, two chasing sharks
    behind the start."""
    return [reef_island("ReefIsland", (400, 90)),
            running_shark("RunningShark1", (480, SEA_Y, 150), 2),
            running_shark("RunningShark2", (290, SEA_Y, 175), 2),
            chasing_shark("ChasingShark1", (440, SEA_Y, -25)), chasing_shark("ChasingShark2", (360, SEA_Y, -20)),
            lighthouse("Lighthouse", (412, 186)),
            model("Buoy", "procedural:buoy", ["plain"], position=(400, 0, 186), scale=(1.3, 1.3, 1.3))]


def lighthouse(name, at):
    """A lighthouse on its rocks, its lantern at the top (the lamp that burns
    in it at night is daylight.py's)."""
    lantern = model("Lantern", "procedural:lighthouseLamp", ["lamp"], position=(0, 12.5, 0))
    return model(name, "procedural:lighthouse", ["plain"], position=(at[0], -0.4, at[1]), scale=(1.4, 1.4, 1.4),
                 children=[lantern])


def level4():
    """Fishing-boat stop at z = 110, with a running shark from the east on
    the way to it; new chasing sharks wake behind it once the boat has gone
    on."""
    fresh = {"name": "NewSharks", "active": False, "children": [
        chasing_shark("ChasingShark3", (1240, SEA_Y, 120)), chasing_shark("ChasingShark4", (1160, SEA_Y, 115))]}
    return [running_shark("RunningShark1", (1270, SEA_Y, 60), 2),
            chasing_shark("ChasingShark1", (1230, SEA_Y, -30)), chasing_shark("ChasingShark2", (1170, SEA_Y, -25)),
            circling_shark("CirclingShark", (1235, 70), 10, 1),
            intermediate_stop("FishingStop", (1200, 0, 110), "../Destination", children=[
                model("FishingBoat", "procedural:boat4", ["fishingBoat", "boatDeck"], position=(9, 0.1, 2))]),
            wake_up_trigger("WakeUp", (1200, 0, 145), "../NewSharks"), fresh,
            island("Island", (1200, 290))]


def level6():
    """Harbour race: four running sharks; the harbour mouth at z = 240 is
    the line they must not cross."""
    sharks = [running_shark(f"RunningShark{i + 1}", (x, SEA_Y, z), 3.5, LINE_HOLD)
              for i, (x, z) in enumerate([(1950, 40), (2050, 70), (1940, 130), (2060, 160)])]
    return sharks + [finish_line("FinishLine", 240, 2000, width=240),
                     model("Pier", "procedural:dock", ["plain"], position=(2012, 0, 268), scale=(1, 1, 20 / 14))]


def level10():
    """The last escape: sharks from the start, the stop at z = 180 that
    clears them, late sharks woken after it, the line at z = 380 before the
    gate at z = 400."""
    late = {"name": "LateSharks", "active": False, "children": [
        running_shark("LateRunner1", (3670, SEA_Y, 260), 3.5, LINE_HOLD),
        running_shark("LateRunner2", (3530, SEA_Y, 300), 3.5, LINE_HOLD),
        chasing_shark("LateChaser1", (3640, SEA_Y, 185)), chasing_shark("LateChaser2", (3560, SEA_Y, 185))]}
    return [running_shark("RunningShark1", (3660, SEA_Y, 80), 2.5), running_shark("RunningShark2", (3540, SEA_Y, 120), 2.5),
            chasing_shark("ChasingShark1", (3630, SEA_Y, -30)), chasing_shark("ChasingShark2", (3570, SEA_Y, -30)),
            intermediate_stop("Stop", (3600, 0, 180), "../Destination"),
            wake_up_trigger("WakeUp", (3600, 0, 215), "../LateSharks"), late,
            finish_line("FinishLine", 380, 3600, width=240),
            model("Gate", "procedural:gatePost", ["plain"], position=(3588, 0, 404)),
            model("Gate2", "procedural:gatePost", ["plain"], position=(3612, 0, 404))]


# Level index: the level's content and whether its final destination waits
# for a stop before it opens.
LEVELS = {0: level1, 1: level2, 3: level4, 5: level6, 9: level10}
OPENED_BY_A_STOP = (3, 9)


def add_content(scene):
    for index, build in LEVELS.items():
        scene.add_to_level(index, *build())
    for index in OPENED_BY_A_STOP:
        place(scene.destination(index), active=False)
