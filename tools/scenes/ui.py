"""Small builders for UI objects of scene files (see docs/scene-format.md)."""


def layout(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 40), pivot=None, stretch=None):
    """A RectLayout: a point anchor with a size, or a stretch between two anchors."""
    lo, hi = (stretch if stretch else (anchor, anchor))
    return {"type": "RectLayout", "fields": {
        "anchorMin": list(lo), "anchorMax": list(hi),
        "pivot": list(pivot if pivot else anchor),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def text(name, words, size=32, font=28, color=(1, 1, 1, 1), **place):
    return {"name": name, "components": [
        layout(size=size if isinstance(size, tuple) else (600, 60), **place),
        {"type": "Text", "fields": {"text": words, "fontSize": font, "alignment": "middleCenter",
                                    "color": list(color)}}]}


def image(name, sprite, color=(1, 1, 1, 1), **place):
    return {"name": name, "components": [
        layout(**place),
        {"type": "Image", "fields": {"sprite": sprite, "color": list(color)}}]}


def button(name, label, target, script, op, arg=None, **place):
    binding = {"target": target, "script": script, "op": op}
    if arg is not None:
        binding["arg"] = arg
    return {"name": name,
            "components": [layout(**place),
                           {"type": "Image", "fields": {"sprite": "button", "color": [0.1, 0.45, 0.75, 1]}},
                           {"type": "Button", "fields": {"onClick": [binding]}}],
            "children": [text("Label", label, stretch=((0, 0), (1, 1)), size=(0, 0))]}


def canvas(children, name="Canvas"):
    return {"name": name, "layer": 5, "components": [
        {"type": "Canvas", "fields": {"scaleMode": "scaleWithScreenSize",
                                      "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}],
        "children": children}


SETTINGS = "/SettingsMenu"


def settings_menu():
    """The object that opens the settings screen over the scene."""
    return {"name": "SettingsMenu", "components": [{"type": "SettingsMenu"}]}


def settings_button(**place):
    return button("SettingsButton", "设置", SETTINGS, "SettingsMenu", "open", **place)
