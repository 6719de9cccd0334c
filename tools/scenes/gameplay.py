"""Writes content/scenes/gameplay.json, the one scene that plays all ten
levels: the level controller and timer, the level set-up with ten start
points and ten level groups (each with its final destination), the four
vehicles and their failure sequences, and the canvas.

Each level's own content comes from a module called in `add_level_content`
below; a module gets the scene being built (`GameplayScene`) and adds to the
level groups, the roots or the canvas.

Run from the repository root: python3 tools/scenes/gameplay.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import ashore  # noqa: E402
import daylight  # noqa: E402
import enemies_ashore  # noqa: E402
import gameplay_canvas  # noqa: E402
import hunting  # noqa: E402
import gameplay_road  # noqa: E402
import gameplay_vehicles  # noqa: E402
import scenery  # noqa: E402
import sea  # noqa: E402
import sounds  # noqa: E402
from gameplay_parts import FOLLOWER, GM, HOLDER, final_destination  # noqa: E402
from scenefile import write_scene  # noqa: E402

# Where each level starts and where its final destination lies (docs/levels.md).
LEVELS = [
    ((0, 0), (0, 200)), ((400, 0), (400, 180)), ((800, 0), (800, 160)), ((1200, 0), (1200, 250)),
    ((1600, 0), (1600, 140)), ((2000, 0), (2000, 260)), ((2400, 0), (2400, 40)), ((2800, 0), (2800, 300)),
    ((3200, 0), (3260, 160)), ((3600, 0), (3600, 400)),
]


def add_level_content(scene):
    """One line a module: each adds its levels' content."""
    gameplay_road.add_content(scene)
    hunting.add_content(scene)
    sea.add_content(scene)
    ashore.add_content(scene)
    enemies_ashore.add_content(scene)
    daylight.add_content(scene)


class GameplayScene:
    """The scene being built: roots, level groups (by level index) and canvas."""

    def __init__(self):
        self.levels = [{"name": f"Level{i + 1}", "active": False,
                        "children": [final_destination("Destination", (end[0], 0, end[1]))]}
                       for i, (_, end) in enumerate(LEVELS)]
        self.roots = [level_setup()] + gameplay_vehicles.objects() + [
            {"name": "StartPoints", "children": [
                {"name": f"Start{i + 1}", "position": [start[0], 0.5, start[1]]}
                for i, (start, _) in enumerate(LEVELS)]},
            {"name": "Levels", "children": self.levels},
            game_manager(),
            {"name": "TimeManager", "components": [{"type": "TimeManager", "fields": {
                "mMarlinor": "levels", "mGameManager": GM, "timeText": "/Canvas/Clock"}}]},
            level_music(),
        ] + gameplay_canvas.objects()

    def add_to_level(self, index, *objects):
        self.levels[index]["children"].extend(objects)

    def add_root(self, *objects):
        self.roots.extend(objects)

    def add_to_canvas(self, *objects):
        self.canvas()["children"].extend(objects)

    def canvas(self):
        return next(o for o in self.roots if o["name"] == "Canvas")

    def destination(self, index):
        """The final destination of a level (its "Destination" child)."""
        return next(o for o in self.levels[index]["children"] if o["name"] == "Destination")

    def build(self):
        return {"objects": self.roots}


def level_setup():
    return {"name": "PlayerPositionManager", "components": [{"type": "PlayerPositionManager", "fields": {
        "playerPositions": [f"/StartPoints/Start{i + 1}" for i in range(len(LEVELS))],
        "levelItems": [f"/Levels/Level{i + 1}" for i in range(len(LEVELS))],
        "playerHolder": HOLDER, "Girl": FOLLOWER + "/Girl", "Boy": FOLLOWER + "/Boy",
        "blockOut": "/Canvas/BlockOut", "boatToManBtn": "/Canvas/BoatToManButton",
        "SharkCounterText": "/Canvas/SharkCounter"}}]}


def level_music():
    """The music of the level's mood."""
    return {"name": "LevelMusic", "components": [
        sounds.source(None, loop=True, volume=0.35, play_on_awake=False, music=True),
        {"type": "LevelMusic", "fields": {"levelClips": ["generated:" + m for m in sounds.LEVEL_MUSIC]}}]}


def game_manager():
    panels = "/Canvas/"
    return {"name": "GameManager", "components": [{"type": "GameManager", "fields": {
        "mMarlinor": "levels", "mTimeManager": "/TimeManager",
        "cashEarn": panels + "LevelCompletePanel/Reward",
        "pauseMenu": panels + "PausePanel", "levelFailedMenu": panels + "LevelFailedPanel",
        "levelCompleteMenu": panels + "LevelCompletePanel", "timesUp": panels + "TimesUpPanel",
        "objectiveMenu": panels + "ObjectivePanel",
        "objText": panels + "ObjectivePanel/ObjectiveText",
        "onStars": [panels + f"LevelCompletePanel/Stars/Star{i}" for i in (1, 2, 3)]}}]}


def cover_on_top(canvas):
    """The cover shown until the boat is placed lies over everything the levels added."""
    cover = next(o for o in canvas["children"] if o["name"] == "BlockOut")
    canvas["children"].remove(cover)
    canvas["children"].append(cover)


def scene():
    built = GameplayScene()
    add_level_content(built)
    cover_on_top(built.canvas())
    built.add_root(*scenery.look(built.build()["objects"]))
    return built.build()


if __name__ == "__main__":
    write_scene(os.path.join("content", "scenes", "gameplay.json"), scene(), __file__)
