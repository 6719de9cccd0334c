"""Checks that the generated files in content/ are what their generators write
today. Runs every generator (a script in tools/scenes/ or tools/animators/
that writes files when run) into a temporary folder and compares what it
wrote with content/, file by file. Fails, naming the first file that differs
and the generator to run again, when:
  - a generator writes a file that content/ lacks or holds otherwise;
  - a file in content/ names a generator ("generatedBy") that no longer
    writes it.

Run from anywhere: python3 tools/check_generated.py   (ctest runs it too)
"""
import json
import os
import subprocess
import sys
import tempfile

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
GENERATOR_FOLDERS = ["tools/scenes", "tools/animators"]


def generators():
    """Repository paths of the scripts that write files when run."""
    found = []
    for folder in GENERATOR_FOLDERS:
        for name in sorted(os.listdir(os.path.join(REPO, folder))):
            path = f"{folder}/{name}"
            if name.endswith(".py") and 'if __name__ == "__main__":' in read(path):
                found.append(path)
    return found


def read(path, root=REPO):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


def files_under(root):
    """Repository paths ("content/scenes/shop.json") of the files below root/content."""
    out = []
    for folder, _, names in os.walk(os.path.join(root, "content")):
        out += [os.path.relpath(os.path.join(folder, n), root).replace(os.sep, "/") for n in names]
    return sorted(out)


def generated_by(path):
    """The generator a content file names, or None."""
    if not path.endswith(".json"):
        return None
    try:
        data = json.loads(read(path))
    except ValueError:
        return None
    return data.get("generatedBy") if isinstance(data, dict) else None


def first_difference(expected, actual):
    """'line N' and the two lines where two texts first part."""
    want, have = expected.splitlines(), actual.splitlines()
    for n, (w, h) in enumerate(zip(want, have), 1):
        if w != h:
            return f"line {n}:\n  generator writes: {w.strip()}\n  content/ holds:   {h.strip()}"
    n = min(len(want), len(have)) + 1
    return f"line {n}: one of the two ends there ({len(want)} lines written, {len(have)} in content/)"


def check(out):
    """The first fault found, or None; `out` is an empty folder to generate into."""
    written = {}  # content path -> generator
    for generator in generators():
        run = subprocess.run([sys.executable, os.path.join(REPO, generator), "--out", out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return f"{generator} failed (exit code {run.returncode}):\n{run.stdout}{run.stderr}"
        for path in files_under(out):
            written.setdefault(path, generator)
    for path, generator in sorted(written.items()):
        fix = f"run python3 {generator} to write it again"
        if not os.path.exists(os.path.join(REPO, path)):
            return f"{path} is written by {generator} but missing from the repository; {fix}"
        if read(path, out) != read(path):
            return f"{path} is not what {generator} writes; {fix}. First difference at " + \
                first_difference(read(path, out), read(path))
    for path in files_under(REPO):
        by = generated_by(path)
        if by is not None and path not in written:
            return f"{path} names {by} as its generator, but no generator writes it"
    return None


def main():
    with tempfile.TemporaryDirectory(prefix="sharksea-generated-") as out:
        fault = check(out)
    if fault:
        print(fault)
        return 1
    print(f"{len(generators())} generators: every generated file in content/ matches")
    return 0


if __name__ == "__main__":
    sys.exit(main())
