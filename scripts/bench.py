#!/usr/bin/env python3
"""Measures the game against its budgets and prints them side by side. Run by ./check bench, after a build.

    bench.py [--minutes N] [--check-times] [--clone]

--minutes is the game time over which logic must not grow (60). --check-times also times ./check after touching one
behaviour and one room, and --clone a whole ./check in a fresh clone with no caches.

The machine's speed drifts by a third within seconds on a shared host, so two windows of play timed apart tell nothing
of growth. Instead two games of the same seed run side by side, one `--minutes` ahead of the other, and take turns a
second of play at a time on one core: the growth is the aged game's work on its logic thread over that of the fresh
one, for the same stretch of play an hour apart.
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVER = ROOT / "build" / "kessfall-drive"
SEED = "NO"
# An entrance-zone room: walking into that zone brings in the task force.
TASK_FORCE_ROOM = "room2cafeteria"
ROOM_FRAMES = 10
SLOWEST_SHOWN = 5
# As the settings screen stores them with every choice at its cheapest. The level applies them when it starts.
LOWEST_SETTINGS = {"textureQuality": 0.0, "antiAlias": 0, "roomLights": 0, "camEffects": 0}


def drive(commands, render=None, settings=None):
    """Runs the driver on the commands and gives its answers; fails on a refused command. `settings` are stored
    before it starts."""
    options = [f"--render={render}"] if render else []
    with tempfile.TemporaryDirectory() as data:
        if settings:
            Path(data, "settings.json").write_text(json.dumps(settings))
        run = subprocess.run([DRIVER, "--data-dir", data, *options], input="\n".join(commands) + "\n",
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True)
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    for command, answer in zip(commands, answers):
        if not answer["ok"]:
            sys.exit(f"bench: '{command}' failed: {answer['error']}")
    if len(answers) != len(commands):
        sys.exit(f"bench: the driver stopped after '{commands[len(answers) - 1]}'")
    return answers


def into_play():
    return [f"new {SEED}", "console godmode on", "console notarget on", f"console teleport {TASK_FORCE_ROOM}",
            "move 0.4 1", "wait 10"]


def cputimes(commands, answers):
    return [answer for command, answer in zip(commands, answers) if command == "cputime"]


class Game:
    """A driver that answers one command at a time, so that two can take turns."""

    def __init__(self):
        self.data = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen([DRIVER, "--data-dir", self.data.name], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        """The answer; fails on a refused command."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            sys.exit(f"bench: the driver stopped at '{command}'")
        answer = json.loads(line)
        if not answer["ok"]:
            sys.exit(f"bench: '{command}' failed: {answer['error']}")
        return answer

    def pin(self, cpus):
        """Keeps the thread that runs the logic on these cores."""
        os.sched_setaffinity(self.process.pid, cpus)

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        self.data.cleanup()


def growth(aged, fresh):
    """The ratio of the work of the aged game to that of the fresh one, less one, from the pairs of turns, and its
    standard error."""
    ratio = sum(aged) / sum(fresh)
    spread = sum((a - ratio * f) ** 2 for a, f in zip(aged, fresh)) / (len(aged) - 1)
    return ratio - 1, math.sqrt(spread * len(aged)) / sum(fresh)


def compare(aged, fresh, seconds):
    """The work of the logic thread in each game for each second of play, taken in turns on one core, so that the two
    games meet the same load. Each goes first in every other turn."""
    cores = os.sched_getaffinity(0)
    for game in (aged, fresh):
        game.pin({max(cores)})
    works = {aged: [], fresh: []}
    for turn in range(seconds):
        for game in (aged, fresh) if turn % 2 == 0 else (fresh, aged):
            works[game].append(game("bench 1")["logicCpuMs"]["total"])
    for game in (aged, fresh):
        game.pin(cores)
    return growth(works[aged], works[fresh])


def play_figures(minutes):
    window = min(300, minutes * 30)
    aged, fresh = Game(), Game()
    aged("menu")
    launch = aged("cputime")
    aged(into_play()[0])
    started = aged("cputime")
    for command in into_play()[1:]:
        aged(command)
    playing = aged("cputime")
    for command in into_play():
        fresh(command)
    aged(f"wait {max(0, minutes * 60 - window)}")
    last = aged(f"bench {window}")
    aged_memory = aged("cputime")
    logic_growth, error = compare(aged, fresh, window)
    fresh.close()
    saving = aged("cputime")
    aged("save")
    saved = aged("cputime")
    aged("load drive")
    restored = aged("cputime")
    aged.close()
    return {
        "launch": launch["cpuMs"] / 1000,
        "new": (started["cpuMs"] - launch["cpuMs"]) / 1000,
        "logic": last["logicMs"],
        "growth": logic_growth,
        "growthError": error,
        "memoryGrowth": aged_memory["residentMb"] - playing["residentMb"],
        "residentBare": max(playing["residentMb"], aged_memory["residentMb"]),
        "save": saved["cpuMs"] - saving["cpuMs"],
        "restore": (restored["cpuMs"] - saved["cpuMs"]) / 1000,
        "window": window,
    }


def drawing_figures(size, settings=None):
    commands = [*into_play(), "cputime", "bench 10", f"benchrooms {ROOM_FRAMES}"]
    answers = drive(commands, render=size, settings=settings)
    play, rooms = answers[-2], answers[-1]
    return {"resident": cputimes(commands, answers)[0]["residentMb"], "play": play["drawMs"],
            "bare": rooms["bare"]["mean"], "rooms": rooms["rooms"]}


def timed(command, cwd=ROOT, env=None):
    start = time.monotonic()
    subprocess.run(command, cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.monotonic() - start) / 60


def check_times(clone):
    times = {}
    for name, source in (("behaviour", "src/devices/tesla_gate.cpp"), ("room", "content/rooms/light/start.yaml")):
        os.utime(ROOT / source)
        times[name] = timed(["./check"])
    if clone:
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["git", "clone", "-q", ROOT, folder], check=True)
            env = {k: v for k, v in os.environ.items() if k != "KESSFALL_BAKE_CACHE"} | {"CCACHE_DISABLE": "1"}
            times["clone"] = timed(["./check"], cwd=folder, env=env)
    return times


def row(what, measured, budget, over):
    print(f"  {what:<56} {measured:<26} {budget:<12} {'OVER' if over else ''}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--minutes", type=int, default=60)
    parser.add_argument("--check-times", action="store_true")
    parser.add_argument("--clone", action="store_true")
    arguments = parser.parse_args()

    load_before = os.getloadavg()[0]
    play = play_figures(arguments.minutes)
    full = drawing_figures("1280x720")
    low = drawing_figures("960x540", settings=LOWEST_SETTINGS)
    indoors = [room for room in full["rooms"] if not room["outdoors"]]
    outdoors = [room for room in full["rooms"] if room["outdoors"]]
    worst_ratio = max(full["rooms"], key=lambda room: room["ratio"])
    logic = play["logic"]

    print(f"\nBudgets, measured on {os.cpu_count()} cores with a load of {load_before:.1f} before and"
          f" {os.getloadavg()[0]:.1f} after; seed {SEED}, with the task force out.\n")
    row("", "measured", "budget", False)
    row("logic for a frame: mean, p99, worst (ms)", f"{logic['mean']:.3f}, {logic['p99']:.2f}, {logic['max']:.1f}",
        "0.25, 1, 8", logic["mean"] > 0.25 or logic["p99"] > 1 or logic["max"] > 8)
    row(f"logic growth over {arguments.minutes} min of play", f"{play['growth']:+.1%} ± {play['growthError']:.1%}",
        "none", play["growth"] > 0.1)
    row(f"memory growth over {arguments.minutes} min of play", f"{play['memoryGrowth']:+.1f} MB", "none",
        play["memoryGrowth"] > 10)
    row("drawing 1280x720, default settings: slowest room (ms)", f"{indoors[0]['mean']:.1f} {indoors[0]['room']}", "25",
        indoors[0]["mean"] > 25)
    if outdoors:
        row("the same, outdoors (ms)", f"{outdoors[0]['mean']:.1f} {outdoors[0]['room']}", "33",
            outdoors[0]["mean"] > 33)
    row("the same, in play, in the task force's room (ms)", f"{full['play']['mean']:.1f}", "25",
        full["play"]["mean"] > 25)
    calls = max(room["drawCalls"] for room in full["rooms"])
    triangles = max(room["triangles"] for room in full["rooms"])
    row("most draw calls, most triangles", f"{calls}, {triangles}", "200, 100000", calls > 200 or triangles > 100000)
    row("drawing 960x540, lowest settings: slowest room (ms)", f"{low['rooms'][0]['mean']:.1f} {low['rooms'][0]['room']}",
        "12", low["rooms"][0]["mean"] > 12)
    row("drawing as a ratio to the bare scene, worst room", f"{worst_ratio['ratio']:.2f} {worst_ratio['room']}", "1.4",
        worst_ratio["ratio"] > 1.4)
    row("CPU from launch to the menu (s)", f"{play['launch']:.2f}", "0.5", play["launch"] > 0.5)
    row("CPU from new game to ready (s)", f"{play['new']:.2f}", "2", play["new"] > 2)
    row("CPU for a save (ms)", f"{play['save']:.1f}", "10", play["save"] > 10)
    row("CPU for a restore (s)", f"{play['restore']:.2f}", "2", play["restore"] > 2)
    row("resident memory in play, software renderer (MB)", f"{full['resident']:.0f}", "450", full["resident"] > 450)
    row("resident memory in play, no picture (MB)", f"{play['residentBare']:.0f}", "200", play["residentBare"] > 200)
    if arguments.check_times or arguments.clone:
        times = check_times(arguments.clone)
        row("./check after editing one behaviour (min)", f"{times['behaviour']:.1f}", "3", times["behaviour"] > 3)
        row("./check after editing one room (min)", f"{times['room']:.1f}", "3", times["room"] > 3)
        if "clone" in times:
            row("./check from a fresh clone, no caches (min)", f"{times['clone']:.1f}", "15", times["clone"] > 15)

    print(f"\nLogic growth: the work of the logic thread in {play['window']} s of play of a fresh game and of the same"
          f" game {arguments.minutes} min on, taken in turns a second at a time on one core. ± is the standard error"
          f" of the turns; whole runs on a busy machine have scattered by about twice that.")
    print(f"The bare scene (50,400 light-mapped triangles in 150 calls) took {full['bare']:.1f} ms at 1280x720 and"
          f" {low['bare']:.1f} ms at 960x540.")
    for size, figures in (("1280x720, default settings", full), ("960x540, lowest settings", low)):
        print(f"The {SLOWEST_SHOWN} slowest rooms at {size} (ms, ratio to the bare scene, work on all threads and on"
              f" the drawing one in ms, calls, triangles):")
        for room in figures["rooms"][:SLOWEST_SHOWN]:
            print(f"  {room['room']:<20} {room['mean']:6.1f} {room['ratio']:6.2f} {room['cpu']['mean']:6.1f}"
                  f" {room['mainCpu']['mean']:5.1f} {room['drawCalls']:5} {room['triangles']:7}")


if __name__ == "__main__":
    main()
