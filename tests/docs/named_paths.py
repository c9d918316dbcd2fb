#!/usr/bin/env python3
"""Every path of the repository that the READMEs, docs/ and the manual page name exists.

A path is a word that begins with one of the repository's top folders (`ui/window.cpp`,
`desktop/termination_signals.*`, `bench/floor/`). One that names a file by its extension or
a pattern must match a file; one that ends in a slash must be a folder. A bare name without
an extension (`tests/xvfb`) must be a file or a folder, or the name of a test (`game/rules`,
`bench/smoke`), which is no path. Paths inside the build folders (`build/app/drovana`) and
installed ones (`usr/games`) are not the repository's and are left alone.

Usage: named_paths.py REPOSITORY
"""
import re
import sys
from pathlib import Path


def documents(root):
    yield root / "README.md"
    yield from sorted(root.glob("*/README.md"))
    yield from sorted((root / "docs").glob("*.md"))
    yield root / "packaging" / "drovana.6"


def top_folders(root):
    return sorted(p.name for p in root.iterdir()
                  if p.is_dir() and not p.name.startswith((".", "build")))


def named_paths(text, tops):
    pattern = re.compile(r"(?<![\w./~-])((?:%s)/[\w.*@/-]*)" % "|".join(map(re.escape, tops)))
    for match in pattern.finditer(text):
        yield match.group(1).rstrip(".,:;")


def exists(root, path):
    if path.endswith("/"):
        return (root / path).is_dir()
    last = path.rsplit("/", 1)[-1]
    if "*" in path or "." in last:
        return any(root.glob(path))
    if (root / path).exists():
        return True
    # A test's name (`game/rules`, `startup/close_box`, `bench/smoke`): its folder of tests
    # holds a test of it, or its folder's CMakeLists.txt names it.
    folder, name = path.rsplit("/", 1)
    tests = root / "tests" / folder.split("/")[-1]
    if tests.is_dir() and any(tests.glob(name + "*")):
        return True
    build_file = root / folder / "CMakeLists.txt"
    return build_file.is_file() and path in build_file.read_text(encoding="utf-8")


def main():
    root = Path(sys.argv[1]).resolve()
    tops = top_folders(root)
    missing = []
    for document in documents(root):
        text = document.read_text(encoding="utf-8")
        if document.suffix == ".6":
            # The manual page's roff writes a hyphen as \-.
            text = text.replace("\\-", "-")
        for path in sorted(set(named_paths(text, tops))):
            if not exists(root, path):
                missing.append(f"{document.relative_to(root)}: {path}")
    for line in missing:
        print("names a path that does not exist:", line)
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
