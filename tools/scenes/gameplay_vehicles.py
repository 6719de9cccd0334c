"""The four vehicles of the gameplay scene: the two drivable hulls under the
player holder, what rides with the kept one (driving camera, the level 1
children), the vehicle set-up that keeps one hull and paints it, and one
failure sequence per vehicle with its dummy figure and three shots."""
import scenery
import sounds
from gameplay_parts import BOAT1, BOAT2, CAR_CAMERA, GM, HOLDER, camera, figure, model, shark_model

# Per vehicle number: the hull mesh and the paint its dummy figure wears.
VEHICLES = [("procedural:boat1", "paintBlue"), ("procedural:boat1", "paintYellow"),
            ("procedural:boat2", "paintWhite"), ("procedural:boat2", "paintRed")]
P1_TEXTURE, P2_TEXTURE = "solid:#2a6fdb", "solid:#e8b020"
ENGINE = {"engineTorque": 4000, "engineRPM": 5000, "topSpeed": 12}


def hull(name, mesh, trim_mesh):
    """A drivable boat: body, hull shape and the vehicle kit. Its model (`B`),
    tagged "Boat" for the failure sequence that hides it, carries the painted
    mesh as the first child of its first child, and the rubbing strake along
    its gunwale painted alike."""
    painted = model("Hull", mesh, ["boatHull", "boatDeck"])
    trim = model("Trim", trim_mesh, ["boatHull"])
    return {"name": name, "tag": "Player", "active": False, "position": [0, 0.5, 0], "components": [
        {"type": "Rigidbody", "fields": {"mass": 800}},
        {"type": "BoxCollider", "fields": {"size": [2, 0.6, 4]}},
        {"type": "BoatController", "fields": dict(
            {"hullPoints": [[-1, 0, -2], [1, 0, -2], [-1, 0, 2], [1, 0, 2], [0, 0, 0]], "draft": 0.25}, **ENGINE)},
        {"type": "AudioSource", "fields": {"clip": "generated:engineHum", "loop": True, "volume": 0.6,
                                           "spatial": True}},
        {"type": "BoatSounds", "fields": {"engine": ".", "water": "./WaterSound", "splash": sounds.SPLASH}}],
        "children": [{"name": "Model", "tag": "Boat", "children": [{"name": "Body", "children": [painted, trim]}]},
                     scenery.wake(),
                     {"name": "WaterSound", "components": [
                         sounds.source("generated:waterRush", loop=True, spatial=True, volume=0)]}]}


def player_holder():
    return {"name": "PlayerHolder", "children": [hull("Boat1", VEHICLES[0][0], "procedural:boatTrim1"),
                                                 hull("Boat2", VEHICLES[2][0], "procedural:boatTrim2")]}


def chase_camera():
    """The driving camera: on a spring behind the boat, looking a little ahead."""
    made = camera("CarCamera", (0, 4, -9), (15, 0, 0), fov=60)
    made["components"].append({"type": "ChaseCamera", "fields": {"target": ".."}})
    return made


def boat_follower():
    return {"name": "BoatFollower", "components": [
        {"type": "BoatFollower", "fields": {"playerHolder": HOLDER}},
        {"type": "AudioListener"}],
        "children": [
            chase_camera(),
            figure("Girl", "girl", position=(-0.4, 0.6, -0.8), scale=(0.7, 0.7, 0.7)),
            figure("Boy", "boy", position=(0.4, 0.6, -0.8), scale=(0.75, 0.75, 0.75))]}


def vehicle_setup():
    return {"name": "TruckSwitchManager", "components": [
        {"type": "ControllChange"},
        {"type": "TruckSwitchManager", "fields": {
            "P1": BOAT1, "B1": BOAT1 + "/Model", "P2": BOAT2, "B2": BOAT2 + "/Model",
            "boat1Texture": BOAT1 + "/Model/Body/Trim", "boat2Texture": BOAT2 + "/Model/Body/Trim",
            "P1Texture": P1_TEXTURE, "P2Texture": P2_TEXTURE,
            "levelFailedVideo1": "/Failures/Vehicle1", "levelFailedVideo2": "/Failures/Vehicle2",
            "levelFailedVideo3": "/Failures/Vehicle3", "levelFailedVideo4": "/Failures/Vehicle4",
            "Map": "/Canvas/Minimap",
            "streeing": "/Canvas/Controls/Wheel", "btns": "/Canvas/Controls/Buttons",
            "tlit": "/Canvas/Controls/Tilt",
            "defaultEngineTourque": ENGINE["engineTorque"], "defaultEngineRPM": ENGINE["engineRPM"],
            "defaultTruckSpeed": ENGINE["topSpeed"]}}]}


def attack_shots():
    """Three shots around the dummy figure: a shark rushes at the boat, leaps
    at the driver, and the boat is left adrift with the shark circling."""
    rushing = shark_model("Shark", position=(0, -0.3, 12), rotation=(0, 180, 0))
    rushing["components"].append({"type": "sharkMover", "fields": {"speed": 6}})
    leaping = shark_model("Shark", position=(0.8, 1.2, 1.6), rotation=(-35, 200, 0))
    circling = {"name": "Circle", "position": [0, -0.3, 0], "components": [
        {"type": "SharkMoveAround", "fields": {"speed": 1, "cube": ".", "x": 0, "y": 60, "z": 0}}],
        "children": [shark_model("Shark", position=(5, 0, 0))]}
    return [camera("Shot1", (6, 3, -8), (12, -30, 0), children=[rushing]),
            camera("Shot2", (-2.5, 2, 3.5), (20, 150, 0), fov=40, children=[leaping]),
            camera("Shot3", (0, 14, -6), (60, 0, 0), children=[circling])]


def failure_holder(number, mesh, paint):
    """The failure sequence of one vehicle (its first child) and the dummy
    figure that stands in for the player while the shots play."""
    dummy = {"name": "Dummy", "active": False, "children": [
        model("Hull", mesh, [paint, "boatDeck"]),
        figure("Driver", "skin", position=(0, 0.6, -0.3))] + attack_shots()}
    return {"name": f"Vehicle{number}", "tag": "LevelFailVideo", "active": False, "children": [
        {"name": "FailureSequence", "active": False, "components": [
            {"type": "LevelFailedVideoManager", "fields": {
                "Video1": "../Dummy/Shot1", "Video2": "../Dummy/Shot2", "Video3": "../Dummy/Shot3",
                "mGameManager": GM, "dummyPlayer": "../Dummy", "KestoCamera": CAR_CAMERA}}]},
        dummy]}


def failures():
    return {"name": "Failures", "children": [failure_holder(i + 1, mesh, paint)
                                             for i, (mesh, paint) in enumerate(VEHICLES)]}


def objects():
    return [player_holder(), boat_follower(), vehicle_setup(), failures()]

