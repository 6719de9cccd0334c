"""Paths and small builders shared by the gameplay scene's modules: models,
cameras, trigger volumes, sharks and destinations (see docs/scene-format.md)."""
import sounds

GM = "/GameManager"
HOLDER = "/PlayerHolder"
BOAT1 = HOLDER + "/Boat1"  # the first hull (vehicles 0 and 1)
BOAT2 = HOLDER + "/Boat2"  # the second hull (vehicles 2 and 3)
# Where each hull's lamp sits: the top of its mast (content/models/boats.json).
MAST_TOPS = {"Boat1": (0, 1.8, -0.2), "Boat2": (0, 2.66, -1.1)}
# Rides with whichever hull the vehicle set-up kept: the driving camera, the
# level 1 children, and the point the sharks swim at.
FOLLOWER = "/BoatFollower"
CAR_CAMERA = FOLLOWER + "/CarCamera"
CANVAS = "/Canvas/"
OBJECTIVE_PANEL = CANVAS + "ObjectivePanel"
DRIVING_CONTROLS = CANVAS + "Controls"
DANGER_IMAGE = CANVAS + "DangerImage"

SEA_Y = -0.3  # sharks swim just under the surface


def place(obj, position=None, rotation=None, scale=None, active=None, tag=None):
    for key, value in (("position", position), ("rotation", rotation), ("scale", scale)):
        if value is not None:
            obj[key] = list(value)
    if active is not None:
        obj["active"] = active
    if tag is not None:
        obj["tag"] = tag
    return obj


def model(name, mesh, materials, children=(), root_bone=None, **where):
    """A mesh drawn with one material a sub-mesh; rigged models draw skinned,
    their bones made below `root_bone` (a path; this object without one)."""
    if mesh in ("procedural:shark", "procedural:humanoid"):
        fields = {"mesh": mesh, "materials": list(materials)}
        if root_bone:
            fields["rootBone"] = root_bone
        draw = [{"type": "SkinnedMeshRenderer", "fields": fields}]
    else:
        draw = [{"type": "MeshFilter", "fields": {"mesh": mesh}},
                {"type": "MeshRenderer", "fields": {"materials": list(materials)}}]
    obj = {"name": name, "components": draw}
    if children:
        obj["children"] = list(children)
    return place(obj, **where)


def camera(name, position, rotation, fov=50, depth=0, rect=None, children=(), **where):
    """A shot or view: the main camera while it is the lowest active one."""
    fields = {"fieldOfView": fov, "depth": depth}
    if rect is not None:
        fields["rect"] = list(rect)
    obj = {"name": name, "tag": "MainCamera", "position": list(position), "rotation": list(rotation),
           "components": [{"type": "Camera", "fields": fields}]}
    if children:
        obj["children"] = list(children)
    return place(obj, **where)


def trigger(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size), "center": list(center)}}


def figure(name, material, **where):
    """A person: skin, hair and face as they are, the clothes in `material`'s colour."""
    return model(name, "procedural:humanoid", ["skin", material], **where)


# Hunting sharks are drawn large, so their fins stand out of the sea from afar.
HUNTING_SIZE = (1.6, 1.6, 1.6)


def shark_model(name="Model", swimming_by_parent=False, **where):
    """A shark's body. Its swim (the tail sways, the head follows) comes from
    the parent's animator when `swimming_by_parent`, else from its own."""
    if swimming_by_parent:
        return model(name, "procedural:shark", ["shark"], root_bone="..", **where)
    made = model(name, "procedural:shark", ["shark"], **where)
    made["components"].append({"type": "Animator", "fields": {"controller": "swimmingShark"}})
    return made


# A running shark's jaws: a trigger sphere round the head of the drawn shark
# (4.8 m long), and the distance at which a biting shark stops closing in:
# with its head there it has the 2 x 4 m hull in its jaws from any side.
JAWS = {"isTrigger": True, "radius": 1, "center": [0, 0, 1.6]}
BITE_HOLD = 2


def running_shark(name, position, speed, min_dist=BITE_HOLD, active=True):
    """Turns to the boat and swims straight at it; its jaws touching the boat
    or a shark finish line fail the level. One that holds farther off than
    BITE_HOLD (the racers of the finish lines) never reaches a boat."""
    return place({"name": name, "tag": "Sharks", "position": list(position), "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "SphereCollider", "fields": JAWS},
        {"type": "Animator", "fields": {"controller": "runningShark"}},
        {"type": "RunningSharks", "fields": {"MinDist": min_dist, "MoveSpeed": speed, "animator": ".",
                                             "PlayerBoat": FOLLOWER}},
        sounds.shark_voice(FOLLOWER)],
        "children": [shark_model(scale=HUNTING_SIZE, swimming_by_parent=True)]}, active=active)


def chasing_shark(name, position, yaw=0, active=True):
    """Steers a swimming shark body at the boat and bites when close; held at
    the sea's surface."""
    return place({"name": name, "tag": "Sharks", "position": list(position), "rotation": [0, yaw, 0],
                  "components": [
                      {"type": "Rigidbody", "fields": {"mass": 120, "useGravity": False, "drag": 0.5}},
                      {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 3, "direction": 2}},
                      {"type": "Animator", "fields": {"controller": "chasingShark"}},
                      {"type": "SharkController", "fields": {"swimSpeed": 4, "turnRate": 80}},
                      {"type": "SharkChaseAttackScript", "fields": {"chaseTarget": FOLLOWER}},
                      {"type": "ChasingSharkPosition", "fields": {"posy": SEA_Y}},
                      sounds.shark_voice(FOLLOWER)],
                  "children": [shark_model(scale=HUNTING_SIZE, swimming_by_parent=True)]}, active=active)


def circling_shark(name, centre, radius, speed):
    """A pivot that turns about the vertical with a shark hung at `radius`:
    the shark swims round the pivot."""
    return {"name": name, "position": [centre[0], SEA_Y, centre[1]], "components": [
        {"type": "SharkMoveAround", "fields": {"speed": speed, "cube": ".", "x": 0, "y": 30, "z": 0}}],
        "children": [place(shark_model("Shark", position=(radius, 0, 0)), tag="Sharks")]}


def destination_camera(offset=(10, 7, -14), look=(22, -35, 0)):
    return camera("DestinationCamera", offset, look, fov=55)


def final_destination(name, position, size=(24, 6, 6), active=True, children=()):
    """The level's end: driving in switches to its camera, stops the boat
    after 1 s and completes the level after 7 s."""
    return place({"name": name, "position": list(position), "components": [
        trigger(size),
        {"type": "DestinationManager", "fields": {
            "carCamra": CAR_CAMERA, "DestinationCamra": "./DestinationCamera",
            "Tag": "Player", "objectiveMenu": OBJECTIVE_PANEL}}],
        "children": [destination_camera()] + list(children)}, active=active)


def intermediate_stop(name, position, next_destination, size=(24, 6, 8), active=True, children=()):
    """A stop on the way: clears the sharks, holds the boat from 1 s to 3 s,
    then opens `next_destination` and removes itself 5 s later."""
    return place({"name": name, "position": list(position), "components": [
        trigger(size),
        {"type": "MidDestination", "fields": {
            "carCamra": CAR_CAMERA, "DestinationCamra": "./DestinationCamera", "Destination": ".",
            "nextDestination": next_destination, "Tag": "Player", "objectiveMenu": OBJECTIVE_PANEL}}],
        "children": [destination_camera((12, 6, -12), (20, -45, 0))] + list(children)}, active=active)


def wake_up_trigger(name, position, shark, size=(80, 8, 4)):
    """Wakes `shark` when the player passes, once."""
    return {"name": name, "position": list(position), "components": [
        trigger(size), {"type": "destinationOneLevel1", "fields": {"AwakeShark": shark}}]}


def finish_line(name, z, x, width=80):
    """A line across the water that a shark must not cross; the boat passes
    through. Its floats lie on the water in lengths of 20 m."""
    floats = [model(f"Floats{i + 1}", "procedural:floatLine", ["plain"], position=(-width / 2 + 10 + 20 * i, 0, 0))
              for i in range(int(width // 20))]
    return {"name": name, "tag": "SharkFinishLine", "position": [x, 0, z], "components": [
        trigger((width, 8, 1))], "children": [{"name": "Buoys", "children": floats}]}


def island(name, centre, size=1.0, children=()):
    """An island with its beach, palms and rocks, the surf round its shore,
    and a wall at the waterline that stops a boat (it cannot drive onto the
    sand). `size` scales it across; its radius is 14 m at size 1."""
    shore = {"name": "Shore", "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 12.2, "height": 40, "center": [0, -6, 0]}}]}
    surf = model("Surf", "procedural:shoreFoam", ["foam"], position=(0, 0.54, 0))
    return model(name, "procedural:island", ["island"], position=(centre[0], -0.5, centre[1]),
                 scale=(size, 1, size), children=[shore, surf] + list(children))
