#!/usr/bin/env python3
"""Builds one of the fuzz targets of tests/fuzz and runs it. Run by ./check fuzz, after a build.

    fuzz.py TARGET SECONDS [LIBFUZZER OPTION...]

The sources that a target's input reaches first are compiled again with clang, with the fuzzer's coverage and the
sanitizers; the rest of the game is linked from the ordinary build as it stands. What the fuzzer finds goes to
build/fuzz/TARGET/, and its corpus stays there for the next run.
"""
import glob
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
DRIVER = BUILD / "kessfall-drive"

# The sources that each target feeds first.
TARGETS = {
    "save_file": ["src/persistence/save_format.cpp", "src/persistence/nrbf/*.cpp", "src/persistence/save_check.cpp"],
    "settings_file": ["src/platform/storage/preferences.cpp", "src/shell/settings/stored_settings.cpp",
                      "src/shell/settings/button_layout.cpp"],
    "language_table": ["src/shell/texts/language_table.cpp", "src/shell/texts/game_language.cpp",
                       "src/shell/texts/cwm_text.cpp"],
    "console_line": ["src/interface/console/*.cpp"],
}
SANITIZERS = ["-fsanitize=address,undefined", "-fno-sanitize-recover=all"]
# Each run of the console line plays a moment of a level.
TIMEOUT_SECONDS = 30
MEMORY_MB = 4096
# The targets keep their data folders in the temporary folder, and the settings are synced at every write: on a disk
# that holds a run to a few milliseconds, in memory it costs nothing.
MEMORY_FOLDER = Path("/dev/shm")


def run(command, **options):
    return subprocess.run(command, cwd=ROOT, check=True, **options)


def compile_flags(source):
    """The ordinary build's include folders and definitions for a source."""
    commands = json.loads((BUILD / "compile_commands.json").read_text())
    words = shlex.split(next(entry["command"] for entry in commands if entry["file"] == str(ROOT / source)))
    flags = []
    for index, word in enumerate(words):
        if word.startswith(("-I", "-D")):
            flags.append(word)
        elif word == "-isystem":
            flags += [word, words[index + 1]]
    return flags


def link_command():
    """How the ordinary build links the driver: its objects, main aside, and its libraries."""
    lines = run(["ninja", "-C", str(BUILD), "-t", "commands", "kessfall-drive"], stdout=subprocess.PIPE,
                text=True).stdout.splitlines()
    words = shlex.split(lines[-1].split("&&")[1])
    output = words.index("-o")
    objects = [BUILD / word for word in words if word.endswith(".o") and not word.endswith("/main.cpp.o")]
    libraries = [word for word in words[output + 2:] if not word.endswith(".o")]
    return objects, libraries


def build(target):
    folder = BUILD / "fuzz" / target
    folder.mkdir(parents=True, exist_ok=True)
    # The programs find the content beside themselves.
    try:
        (BUILD / "fuzz" / "content").symlink_to(BUILD / "content")
    except FileExistsError:
        pass
    sources = sorted({path for pattern in TARGETS[target] for path in glob.glob(pattern, root_dir=ROOT)})
    objects, libraries = link_command()
    kept = [path for path in objects if not any(str(path).endswith(f"/{source}.o") for source in sources)]
    fuzzed = []
    for source in [*sources, f"tests/fuzz/{target}.cc"]:
        output = folder / (Path(source).name + ".o")
        flags = compile_flags(source) if source.endswith(".cpp") else compile_flags(sources[0])
        run(["clang++", "-std=c++20", "-O1", "-g", "-fno-omit-frame-pointer", "-ffp-contract=off",
             "-fsanitize=fuzzer-no-link", *SANITIZERS, *flags, "-c", source, "-o", output])
        fuzzed.append(output)
    program = BUILD / "fuzz" / f"fuzz-{target}"
    run(["clang++", "-fsanitize=fuzzer", *SANITIZERS, "-pthread", "-fuse-ld=mold", "-o", program, *fuzzed, *kept,
         *libraries])
    return program


def seed(target):
    """A few files of the kind, written by the game itself where it can."""
    folder = BUILD / "fuzz" / target / "seed"
    folder.mkdir(parents=True, exist_ok=True)
    if target in ("save_file", "settings_file"):
        data = BUILD / "fuzz" / "data"
        run([DRIVER, "--data-dir", data], input=b"new NO\nsave\n", stdout=subprocess.DEVNULL)
        for file in [*data.glob("saves/*"), data / "settings.json"]:
            if (file.suffix == ".json") == (target == "settings_file"):
                (folder / file.name).write_bytes(file.read_bytes())
    elif target == "language_table":
        for table in (BUILD / "content" / "languages").glob("*.txt"):
            lines = table.read_text().splitlines()
            # The whole table is long for the fuzzer: its start, and the lines of the loading screen.
            chosen = lines[:40] + [line for line in lines if line.startswith("mm.cwm.")]
            (folder / table.name).write_text("\n".join(chosen) + "\n")
    elif target == "console_line":
        for number, line in enumerate((ROOT / "tests" / "fuzz" / "console_lines.txt").read_text().splitlines()):
            (folder / str(number)).write_text(line)
    return folder


def main():
    target, seconds, *options = sys.argv[1:]
    if target not in TARGETS:
        sys.exit(f"fuzz: the targets are {', '.join(TARGETS)}")
    program = build(target)
    corpus = BUILD / "fuzz" / target / "corpus"
    corpus.mkdir(exist_ok=True)
    dictionary = ROOT / "tests" / "fuzz" / f"{target}.dict"
    if dictionary.exists():
        options.append(f"-dict={dictionary}")
    environment = dict(os.environ)
    if MEMORY_FOLDER.is_dir():
        environment["TMPDIR"] = str(MEMORY_FOLDER)
    run([program, f"-max_total_time={seconds}", f"-timeout={TIMEOUT_SECONDS}", f"-rss_limit_mb={MEMORY_MB}",
         f"-artifact_prefix={BUILD / 'fuzz' / target}/", *options, corpus, seed(target)],
        env=environment)


if __name__ == "__main__":
    main()
