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


WATERLINE = -0.4  # about where the sea's surface lies below a drivable boat's origin


def _foam_trail(name, position, time, widths, alpha):
    return {"name": name, "position": list(position), "components": [{"type": "TrailRenderer", "fields": {
        "materials": ["foam"], "time": time, "startWidth": widths[0], "endWidth": widths[1],
        "onSurface": True, "surfaceHeight": 0.04,
        "minVertexDistance": 0.6, "startAlpha": alpha, "castShadows": False}}]}


def wake():
    """The foam a moving boat leaves: the wake spreading behind its stern and
    the wash along each side from the bow's shoulders. A boat at rest leaves
    none; what it left fades as it ages."""
    return {"name": "Wake", "children": [
        _foam_trail("Stern", (0, WATERLINE, -2.4), 4, (1.6, 8), 0.95),
        _foam_trail("PortBow", (-0.85, WATERLINE, 1.3), 1.4, (0.4, 2.6), 0.85),
        _foam_trail("StarboardBow", (0.85, WATERLINE, 1.3), 1.4, (0.4, 2.6), 0.85)]}
