#!/usr/bin/env python3
"""Checks the include direction of the source folders: check_layers.py [ROOT].

Layers, lowest first: engine (with the json leaf in data/json), data, framework, ui, progress, then
kitchen, lobby and client as one tier, then app. A file may include its own folder and lower ones; an
include of a higher folder needs a row in UpwardIncludes.txt beside this script. json includes only
itself, engine no game folder, and only app/, tools/ and tests/ include app/ or tools/ (bench/ may
include app/ too, to measure the booted game). No two paths
may be equal but for case. Prints each fault as "file:line: ..." and exits with 1 when there is any.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

TABLE = Path(__file__).with_name("UpwardIncludes.txt")
TABLE_NAME = "tests/layers/UpwardIncludes.txt"

LEVELS = {"json": 0, "engine": 0, "data": 1, "framework": 2, "ui": 3, "progress": 4,
          "kitchen": 5, "lobby": 5, "client": 5, "app": 6}
# Their includes are never excused by a row.
STRICT = {"json", "engine"}
# May include anything, app/ and tools/ too (bench/ and fuzz/ may include anything but those two,
# except that bench/ may include app/: a benchmark of the booted game needs its registration).
FREE = {"tests", "tools"}
SOURCE = re.compile(r"\.(h|hpp|cpp|cc|inl)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder(path):
    parts = path.split("/")
    if parts[0] == "data" and len(parts) > 2 and parts[1] == "json":
        return "json"
    return parts[0] if len(parts) > 1 else ""


def list_files(root):
    try:
        listed = subprocess.run(["git", "-C", str(root), "ls-files", "--cached", "--others", "--exclude-standard"],
                                capture_output=True, text=True, check=True).stdout.splitlines()
        if listed:
            return sorted({p for p in listed if (root / p).is_file()})
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith(".") and not d.startswith("build")]
        for name in filenames:
            found.append(Path(dirpath, name).relative_to(root).as_posix())
    return sorted(found)


def read_table(path):
    """Rows "file | included header | why"; blank lines and lines starting with # are skipped."""
    rows, faults = {}, []
    if not path.is_file():
        return rows, faults
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("|")]
        if len(cells) != 3 or not all(cells):
            faults.append(f"{TABLE_NAME}:{number}: a row is \"file | included header | why\"")
            continue
        if (cells[0], cells[1]) in rows:
            faults.append(f"{TABLE_NAME}:{number}: {cells[0]} including {cells[1]} is listed twice")
            continue
        rows[(cells[0], cells[1])] = number
    return rows, faults


def resolve(root, source, included):
    """The included file's path from the root: beside the includer, else from the root."""
    beside = (Path(source).parent / included).as_posix()
    return beside if (root / beside).is_file() else included


def check_include(source, line, target, rows, used):
    here, there = folder(source), folder(target)
    where = f"{source}:{line}:"
    booted_bench = here == "bench" and there == "app"
    if there in ("app", "tools") and here not in FREE and here != there and not booted_bench:
        return f"{where} only app/, tools/ and tests include {there}/ (\"{target}\")"
    if here == "json" and there != "json":
        return f"{where} data/json includes only itself (\"{target}\")"
    if here not in LEVELS or there not in LEVELS or LEVELS[there] <= LEVELS[here]:
        return None
    if here not in STRICT and (source, target) in rows:
        used.add((source, target))
        return None
    if here in STRICT:
        return f"{where} {here} includes the game folder {there}/ (\"{target}\")"
    return f"{where} {here} includes the higher folder {there}/ (\"{target}\") without a row in {TABLE_NAME}"


def check(root, table=TABLE):
    root = Path(root)
    files = list_files(root)
    rows, faults = read_table(table)
    by_case = {}
    for path in files:
        by_case.setdefault(path.lower(), []).append(path)
    for same in by_case.values():
        if len(same) > 1:
            faults.append(f"{same[0]}: paths equal but for case: {', '.join(same)}")
    used = set()
    for source in files:
        if not SOURCE.search(source):
            continue
        text = (root / source).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                fault = check_include(source, number, resolve(root, source, match.group(1)), rows, used)
                if fault:
                    faults.append(fault)
    for row, number in sorted(rows.items(), key=lambda item: item[1]):
        if row not in used:
            faults.append(f"{TABLE_NAME}:{number}: {row[0]} no longer includes {row[1]} of a higher folder")
    return faults


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[2]
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} fault{'' if len(faults) == 1 else 's'}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
