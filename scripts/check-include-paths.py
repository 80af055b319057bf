#!/usr/bin/env python3
"""Fails when an include in the folders given climbs out of its file's folder.

A floor of run/ sees the folders below it through an include view, a folder
of links (cmake/PlayerLayers.cmake). A path such as
"../engine/FrameOpening.h" is taken from the including file's own folder,
and the links lead it back into the source tree, where every floor lies
open: the view would not stop it. So each file names what it includes from
the top of its tree ("engine/FrameOpening.h") or from its own folder and
below. The build runs this over run/, platform/ and panorama/; by hand:

    python3 scripts/check-include-paths.py run platform panorama

It prints the file and line of each include that leaves its folder.
"""

import posixpath
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]*)[">]')
SOURCE_SUFFIXES = {".h", ".cpp"}


def leaves_its_folder(path):
    """Whether a path, taken from a file's folder, ends outside it."""
    return posixpath.isabs(path) or posixpath.normpath(path).split("/")[0] == ".."


def findings(folder):
    for file in sorted(Path(folder).rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        lines = file.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            match = INCLUDE.match(line)
            if match and leaves_its_folder(match[1]):
                yield (f'{file}:{number}: the include "{match[1]}" leaves its folder: '
                       "name it from the top of its tree")


def main():
    missing = [folder for folder in sys.argv[1:] if not Path(folder).is_dir()]
    if missing or len(sys.argv) < 2:
        sys.exit(f"no such folders to check: {' '.join(missing)}")
    found = [finding for folder in sys.argv[1:] for finding in findings(folder)]
    for finding in found:
        print(finding)
    if found:
        print(f"{len(found)} includes leave their folders")
        sys.exit(1)


if __name__ == "__main__":
    main()
