#!/usr/bin/env python3
"""Every include of the game's own code points down the house, or stays in its room.

The rooms, from the ground up: core/, desktop/, ui/look/, ui/ (the controls),
ui/screen_reader/, side_windows/, game/, sound/, script/, then app/ and tools/. A file may
include a header of its own room or of a room below it, never one above: the look knows no
control, the controls know nothing of the screen reader, the desktop nothing of the toolkit
layer. Prints each include that runs back up and exits 1 if there is one.

Usage: arrows_point_down.py REPOSITORY
"""
import re
import sys
from pathlib import Path

FLOORS = ["core/", "desktop/", "ui/look/", "ui/", "ui/screen_reader/", "side_windows/",
          "game/", "sound/", "script/", "app/", "tools/"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def floor_of(path):
    """The floor of the room a repository path lies in (the longest room that holds it)."""
    rooms = [room for room in FLOORS if path.startswith(room)]
    return FLOORS.index(max(rooms, key=len)) if rooms else None


def main():
    root = Path(sys.argv[1]).resolve()
    upward = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or "build" in source.relative_to(root).parts[0]:
            continue
        path = source.relative_to(root).as_posix()
        floor = floor_of(path)
        if floor is None:
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            target = floor_of(included)
            if target is not None and target > floor:
                upward.append(f"{path} includes {included}, a room above it")
    for line in upward:
        print(line)
    sys.exit(1 if upward else 0)


if __name__ == "__main__":
    main()
