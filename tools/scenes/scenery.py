"""What the gameplay scene looks like: the sea, the sky and the sun, islands
along each level's course, the boat's hull and wake, the sharks' bodies and
the cameras. The scene's scripts never touch these; they only make the
levels visible.
"""

SKY = {
    "skyTopColor": [0.1, 0.3, 0.62, 1], "skyHorizonColor": [0.64, 0.8, 0.92, 1],
    "skyBottomColor": [0.04, 0.14, 0.28, 1], "ambientLight": [0.36, 0.42, 0.5, 1],
}


def camera(far=1500, depth=0):
    return {"type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": far, "depth": depth}}


def mesh(name, materials):
    return [{"type": "MeshFilter", "fields": {"mesh": name}},
            {"type": "MeshRenderer", "fields": {"materials": materials}}]


def look():
    """The sun, the scene's render settings and the sea around every level."""
    return [
        {"name": "Sun", "rotation": [42, -35, 0], "components": [
            {"type": "Light", "fields": {"type": "directional", "color": [1, 0.95, 0.85, 1], "intensity": 1.05,
                                         "shadows": True}}]},
        {"name": "Look", "components": [{"type": "RenderSettingsAsset", "fields": dict(SKY, sun="/Sun")}]},
        {"name": "Sea", "tag": "Water", "position": [1800, 0, 150], "scale": [600, 1, 200],
         "components": mesh("primitive:plane", ["sea"])},
    ]


def islands(start, end, index):
    """A few islands beside the course from `start` to `end`, never on it."""
    out = []
    (sx, sz), (ex, ez) = start, end
    for k, (side, along, size) in enumerate([(-1, 0.25, 14), (1, 0.55, 22), (-1, 0.85, 10), (1, 1.15, 30)]):
        x = sx + (ex - sx) * along + side * (45 + 12 * ((index + k) % 3))
        z = sz + (ez - sz) * along
        out.append({"name": f"Island{k + 1}", "position": [round(x, 1), -0.3, round(z, 1)],
                    "rotation": [0, (index * 47 + k * 83) % 360, 0], "scale": [size / 10, size / 7, size / 10],
                    "components": mesh("procedural:island", ["sand", "grass"])})
    out.append({"name": "Buoy", "position": [ex - 6, 0, ez], "scale": [0.8, 1.6, 0.8],
                "components": mesh("primitive:cylinder", ["buoy"])})
    out.append({"name": "Buoy2", "position": [ex + 6, 0, ez], "scale": [0.8, 1.6, 0.8],
                "components": mesh("primitive:cylinder", ["buoy"])})
    return {"name": "Scenery", "children": out}


def hull():
    """The boat's visible parts: hull and cabin, and the foam of its wake."""
    return [
        {"name": "Hull", "position": [0, 0.05, 0], "components": mesh("procedural:boat1", ["hullPaint1", "deck"])},
        {"name": "Wake", "position": [0, 0.3, -2.4], "components": [{"type": "ParticleSystem", "fields": {
            "simulationSpace": "world", "startLifetime": [2.0, 3.5], "startSpeed": [0.2, 0.9],
            "startSize": [0.8, 2.2], "startColor": [0.95, 0.98, 1, 0.55], "rateOverTime": 45,
            "maxParticles": 400, "shape": "box", "shapeBoxSize": [1.8, 0.05, 0.5]}}]},
    ]


def shark_body():
    return {"type": "SkinnedMeshRenderer", "fields": {"mesh": "procedural:shark", "materials": ["sharkSkin"]}}
