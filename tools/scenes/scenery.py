"""What the gameplay scene looks like around its objects: the sun and the
sky, and the foam of a boat's wake. The scene's scripts never touch these;
they only make the levels visible.
"""

SKY = {
    "skyTopColor": [0.1, 0.3, 0.62, 1], "skyHorizonColor": [0.64, 0.8, 0.92, 1],
    "skyBottomColor": [0.04, 0.14, 0.28, 1], "ambientLight": [0.36, 0.42, 0.5, 1],
}


def look(objects):
    """The sky and the sun in the scene's render settings (which the sea's
    builder made), and a sun unless the scene has one ("/Sun", the time of
    day's). Answers the objects to add."""
    for o in _walk(objects):
        for c in o.get("components", []):
            if c["type"] == "RenderSettingsAsset":
                fields = c.setdefault("fields", {})
                for key, value in SKY.items():
                    fields.setdefault(key, value)
                fields["sun"] = "/Sun"
    if any(o["name"] == "Sun" for o in objects):
        return []
    return [{"name": "Sun", "rotation": [42, -35, 0], "components": [
        {"type": "Light", "fields": {"type": "directional", "color": [1, 0.95, 0.85, 1], "intensity": 1.05,
                                     "shadows": True}}]}]


def _walk(objects):
    for o in objects:
        yield o
        yield from _walk(o.get("children", []))


def wake():
    """Foam left on the water behind a boat's stern."""
    return {"name": "Wake", "position": [0, 0.3, -2.4], "components": [{"type": "ParticleSystem", "fields": {
        "simulationSpace": "world", "startLifetime": [1.2, 2.2], "startSpeed": [0.2, 0.9],
        "startSize": [0.6, 1.4], "startColor": [0.95, 0.98, 1, 0.5], "rateOverTime": 16,
        "maxParticles": 400, "shape": "box", "shapeBoxSize": [1.8, 0.05, 0.5]}}]}
