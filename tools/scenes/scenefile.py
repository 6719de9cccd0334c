"""Writes a scene as JSON that reads well in a review: one member a line,
with short lists of numbers (positions, sizes, colours) kept on one line.

Every button of a scene written here clicks as it is pressed (sounds.py).

Each file names the generator that wrote it in a top-level "generatedBy"
member, so that a reader knows not to edit it by hand and
tools/check_generated.py knows what to run again. A generator writes under
the repository, or under the folder given as `--out DIR`."""
import argparse
import json
import os

from sounds import add_click_sounds

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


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


def _output_root():
    parser = argparse.ArgumentParser(description="Writes generated content files.")
    parser.add_argument("--out", default=REPO, help="folder to write content/... under (default: the repository)")
    return parser.parse_args().out


def write_scene(path, scene, generator):
    """Writes `scene` to `path`, relative to the repository
    ("content/scenes/shop.json"); `generator` is the generating script's
    __file__, named in the file."""
    add_click_sounds(scene.get("objects", []))
    by = os.path.relpath(os.path.abspath(generator), REPO).replace(os.sep, "/")
    target = os.path.join(_output_root(), path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write(_format({"generatedBy": by, **scene}, 0) + "\n")
    print("wrote", path)
