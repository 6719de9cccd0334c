"""The sounds scene files give their objects (docs/sounds.md names each
clip): audio sources, the sharks' voices, the boat's engine and water, and
the click every button makes. Used by the scene generators."""

CLICK = "generated:click"
SHARK_WARNING = "generated:sharkWarning"
SHARK_BITE = "generated:bite"
SPLASH = "generated:splash"
FIRE = "generated:fireCrackle"

# The weapons' shots and swings, by the name of the item that makes them.
ATTACK_SOUNDS = [
    ("Wooden Bow", "generated:bowRelease"), ("Hunting Rifle", "generated:shotHuntingRifle"),
    ("Iron Spear", "generated:spearSwing"), ("Assault Rifle", "generated:shotRifle"),
    ("Revolver", "generated:shotRevolver"), ("Shotgun", "generated:shotShotgun"),
    ("Wooden Spear", "generated:spearSwing"),
]

# The music of each level by its mood, by level index (docs/levels.md).
LEVEL_MUSIC = ["levelTense", "levelCalm", "levelTense", "levelCalm", "levelAshore",
               "levelTense", "levelTense", "levelNight", "levelAshore", "levelTense"]


def source(clip, loop=False, spatial=False, volume=1.0, play_on_awake=True, music=False, min_distance=None):
    """An AudioSource component."""
    fields = {"clip": clip, "loop": loop, "playOnAwake": play_on_awake, "volume": volume}
    if spatial:
        fields["spatial"] = True
    if min_distance is not None:
        fields["minDistance"] = min_distance
    if music:
        fields["music"] = True
    return {"type": "AudioSource", "fields": fields}


def music(name, clip, volume=0.5):
    """An object playing a loop of music from the scene's start."""
    return {"name": name, "components": [source(clip, loop=True, volume=volume, music=True)]}


def shark_voice(target):
    """A shark's warning as it closes on `target` and its bite, heard from where it is."""
    return {"type": "SharkSounds", "fields": {"target": target, "warning": SHARK_WARNING, "bite": SHARK_BITE}}


def fire_crackle():
    """A fire's crackle, heard from the fire while it burns."""
    return source(FIRE, loop=True, spatial=True, volume=0.8, min_distance=2)


def add_click_sounds(objects):
    """Every button of the scene clicks as it is pressed."""
    for o in objects:
        for c in o.get("components", []):
            if c["type"] == "Button":
                c.setdefault("fields", {}).setdefault("clickSound", CLICK)
        add_click_sounds(o.get("children", []))
