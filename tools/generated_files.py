"""Writing a generator's files, or checking that the committed ones are current."""

import sys


def write_or_check(files, tool, check):
    """files maps each path to its bytes. With check nothing is written and every file that is
    missing or differs is named on standard error. Returns the exit status: 1 for a stale file."""
    stale = []
    for path, data in files.items():
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    for path in stale:
        print(f"{path} is missing or stale: run tools/{tool}", file=sys.stderr)
    return 1 if stale else 0
