#!/usr/bin/env python3
"""Fails when a name breaks the naming rules of .clang-tidy.

Needs a configured build folder (default ./build) for its compile commands;
the build itself need not have run, so CI starts this beside the build.
CHECK_JOBS sets how many clang-tidy processes run at once (default: one per
processor).

Most of the time clang-tidy spends on a file goes to reading Qt's and the
test framework's headers and walking their declarations, the same for every
file. So files compiled with the same flags (their programs' include folders
merged) are read together, up to FILES_PER_UNIT to a translation unit that
includes them one after the other: the shared headers are read once a unit.
Files that define the same file-scope name go to different units; where two
files still cannot share one, the unit shows a compile error and is split in
halves until each part reads, so a name is checked as a run over each file
alone would check it. A file that does not compile on its own fails the
check.
"""

import concurrent.futures
import itertools
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

FILES_PER_UNIT = 24
FINDING = re.compile(r"^(/[^ :]+):(\d+:\d+: (?:warning|error): .*)$")
COMPILE_ERROR = "[clang-diagnostic-error]"

root = Path(__file__).resolve().parent.parent
build = (root / (sys.argv[1] if len(sys.argv) > 1 else "build")).resolve()
units_folder = build / "naming-check"


def tracked_sources():
    listed = subprocess.run(
        ["git", "ls-files", "-z", "--", ":(glob)**/*.cpp"],
        cwd=root, check=True, capture_output=True, text=True).stdout
    return {str(root / name) for name in listed.split("\0") if name}


def unit_flags(command):
    """The compile command's flags without its input, output and launcher.

    A precompiled header is read as the header it was made from: the check
    runs before the build has made it. Warnings stay warnings: the build
    stops on them, and here, among the files of a unit, they would only make
    it split.
    """
    words = shlex.split(command)
    while not os.path.basename(words[0]).startswith(("clang", "g++", "c++")):
        words.pop(0)
    flags, index = [], 1
    while index < len(words):
        word = words[index]
        if word == "-o":
            index += 2
            continue
        if word in ("-c", "-Werror") or word.endswith(".cpp"):
            index += 1
            continue
        if word == "-Xclang" and words[index + 1] == "-include-pch":
            index += 4
            continue
        if word == "-Xclang" and words[index + 1] == "-include":
            flags += ["-include", words[index + 3]]
            index += 4
            continue
        flags.append(word)
        index += 1
    return tuple(flags)


def shared_flags(flags):
    """The flags that change what a file means; a program's own include
    folders and its test data paths do not, and are merged instead."""
    return tuple(flag for flag in flags
                 if not flag.startswith(("-I", "-DQT_TESTCASE_"))
                 and not flag.endswith("_EXPORTS"))


def groups_of_same_flags(entries, sources):
    """Files by the flags they share, each group with its include folders."""
    groups = {}
    for entry in entries:
        if entry["file"] in sources:
            flags = unit_flags(entry["command"])
            files, folders = groups.setdefault(shared_flags(flags), ([], {}))
            files.append(entry["file"])
            folders.update(dict.fromkeys(f for f in flags if f.startswith("-I")))
    return {(*folders, *flags): sorted(files)
            for flags, (files, folders) in groups.items()}


DEFINITION = re.compile(
    r"^(?:using\s+(\w+)\s*="                            # an alias
    r"|(?:template\s*<.*>\s*)?(?:class|struct|union|enum)(?:\s+class)?"
    r"\s+(\w+)[^;\n]*\{"                                # a type
    r"|(?!namespace\b)(?=[A-Za-z])[^;()\n]*?\b(?<![:~])(\w+)(?:\[\w*\])?"
    r"\s*[(={])",                                      # a function, a variable
    re.MULTILINE)


def file_scope_names(path):
    """The names a source file defines at file scope, as far as a look at its
    unindented lines tells: two files that define the same one cannot share
    a unit."""
    text = Path(path).read_text(errors="replace")
    names = {next(name for name in match.groups() if name)
             for match in DEFINITION.finditer(text)}
    # Macros at file scope (TEST_F, BENCHMARK) define nothing of their own
    # name; a benchmark's main is written as one.
    return {"main" if name.endswith("_MAIN") else name for name in names
            if name.endswith("_MAIN") or not re.fullmatch(r"[A-Z0-9_]+", name)}


def units_of(files):
    """Files packed into units whose files define no name twice."""
    units = []
    for name in files:
        defined = file_scope_names(name)
        unit = next((unit for unit in units
                     if len(unit[0]) < FILES_PER_UNIT
                     and not unit[1] & defined), None)
        if unit is None:
            units.append(([name], set(defined)))
        else:
            unit[0].append(name)
            unit[1].update(defined)
    return [files for files, _ in units]


def write_unit(files, number):
    unit = units_folder / f"unit{number}.cpp"
    unit.write_text("".join(f'#include "{name}"\n' for name in files))
    return unit


def run_clang_tidy(flags, unit):
    result = subprocess.run(
        ["clang-tidy", "--quiet", str(unit), "--", *flags],
        cwd=build, capture_output=True, text=True)
    return result.stdout + result.stderr


def check(flags, files, numbers):
    """The findings for files and the output of each file that does not
    compile, splitting the files while their unit does not compile."""
    output = run_clang_tidy(flags, write_unit(files, next(numbers)))
    if COMPILE_ERROR not in output:
        return [line for line in output.splitlines() if FINDING.match(line)], []
    if len(files) == 1:
        return [], [output]
    half = len(files) // 2
    first, first_failures = check(flags, files[:half], numbers)
    second, second_failures = check(flags, files[half:], numbers)
    return first + second, first_failures + second_failures


def relative(finding):
    """A header read through an include view is named by its place in the tree."""
    match = FINDING.match(finding)
    return f"{os.path.relpath(os.path.realpath(match[1]), root)}:{match[2]}"


def main():
    entries = json.loads((build / "compile_commands.json").read_text())
    groups = groups_of_same_flags(entries, tracked_sources())
    units_folder.mkdir(exist_ok=True)
    numbers = itertools.count()
    jobs = int(os.environ.get("CHECK_JOBS", len(os.sched_getaffinity(0))))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = [done.result() for done in [
            pool.submit(check, flags, unit, numbers)
            for flags, files in groups.items()
            for unit in units_of(files)]]
    findings = sorted({relative(line) for lines, _ in results for line in lines})
    failures = [output for _, outputs in results for output in outputs]
    for output in failures:
        print(output)
    if findings:
        print("\n".join(findings))
        print(f"{len(findings)} names break the rules of .clang-tidy")
    if failures:
        print(f"{len(failures)} files do not compile for the naming check")
    if findings or failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
