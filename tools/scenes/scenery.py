"""What the gameplay scene looks like around its objects: the sun, the sky
and the sea under every level, and the foam of a boat's wake. The scene's
scripts never touch these; they only make the levels visible.
"""

SKY = {
    "skyTopColor": [0.1, 0.3, 0.62, 1], "skyHorizonColor": [0.64, 0.8, 0.92, 1],
    "skyBottomColor": [0.04, 0.14, 0.28, 1], "ambientLight": [0.36, 0.42, 0.5, 1],
}


def look():
    """The sun, the scene's render settings and the sea around every level."""
    return [
        {"name": "Sun", "rotation": [42, -35, 0], "components": [
            {"type": "Light", "fields": {"type": "directional", "color": [1, 0.95, 0.85, 1], "intensity": 1.05,
                                         "shadows": True}}]},
        {"name": "Look", "components": [{"type": "RenderSettingsAsset", "fields": dict(SKY, sun="/Sun")}]},
        {"name": "Sea", "tag": "Water", "position": [1800, 0, 150], "scale": [600, 1, 200],
         "components": [{"type": "MeshFilter", "fields": {"mesh": "primitive:plane"}},
                        {"type": "MeshRenderer", "fields": {"materials": ["sea"], "castShadows": False}}]},
    ]


def wake():
    """Foam left on the water behind a boat's stern."""
    return {"name": "Wake", "position": [0, 0.3, -2.4], "components": [{"type": "ParticleSystem", "fields": {
        "simulationSpace": "world", "startLifetime": [2.0, 3.5], "startSpeed": [0.2, 0.9],
        "startSize": [0.6, 1.6], "startColor": [0.95, 0.98, 1, 0.45], "rateOverTime": 30,
        "maxParticles": 400, "shape": "box", "shapeBoxSize": [1.8, 0.05, 0.5]}}]}
