"""Writes a scene as JSON that reads well in a review: one member a line,
with short lists of numbers (positions, sizes, colours) kept on one line."""
import json


def _is_flat(value):
    return isinstance(value, list) and all(isinstance(v, (int, float, bool)) for v in value)


def _format(value, depth):
    pad, inner = " " * depth, " " * (depth + 1)
    if _is_flat(value) or not isinstance(value, (dict, list)) or not value:
        return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if isinstance(value, dict):
        members = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {_format(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + pad + "}"
    items = [inner + _format(v, depth + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


def write_scene(path, scene):
    with open(path, "w", encoding="utf-8") as f:
        f.write(_format(scene, 0) + "\n")
    print("wrote", path)
