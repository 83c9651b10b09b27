#!/usr/bin/env python3
"""Plays many games at random for a long time, looking for faults. Run by ./check soak, after a build.

    soak.py [--hours H] [--processes N] [--game-minutes M] [--sanitized N] [--seed S] [--build DIR]

Each game is one driver, fed at random with input, console lines, teleports, deaths, saves and loads, at 30, 60 or 90
frames a second, until it has played M minutes of game time (60); games are played until H hours (20) have passed in
all of them together, N at once (4). One game in every --sanitized (8) runs in the build under the sanitizers, when
there is one (DIR/sanitize). A fault is a crash, a hang, a refused command, an error line, a player who falls out of
the world or can't move, or memory in use that keeps growing (see `weigh_memory` and `rise`). Each is printed with the
game's seed text and the path of its script, which plays it again: kessfall-drive --random-seed R --fps F < SCRIPT.
"""
import argparse
import json
import os
import random
import selectors
import shutil
import string
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"

FRAME_RATES = (30, 60, 90)
# Real seconds that one command may take before the game counts as hung; the sanitizers slow it several times.
COMMAND_SECONDS = 300
SANITIZED_COMMAND_SECONDS = 1800
# Below this the player has left every place in the facility, the far ones included.
LOWEST_FLOOR = -1000.0
# A player who drops this far in the few seconds of one step, and keeps dropping, is falling through the world.
FALL_STEP = 25.0
# How far a probe must carry the player, in one direction or another, for the player to count as free.
STUCK_DISTANCE = 0.2
# Game seconds that a level may go without a player, as a restore does for a while, before it counts as hung.
LONGEST_WITHOUT_PLAYER = 30
# Memory in use is weighed at like moments: a second after the game's own seed has been started afresh, every few
# minutes of game time. What the content read so far takes is left out, since it stays once read and grows for hours
# as rarer rooms, clips and figures are met; the rest must not grow. The first weighings are of a game still finding
# its feet, so they don't count. Across all the games, the rise of each is set against its game time, and a soak whose
# games rise by more than this together is at fault. A clean game also steps up by a MB or so once or twice and then
# holds there; games of an hour or more keep those steps from looking like a leak.
WEIGH_MINUTES = 3.0
WARM_WEIGHINGS = 2
LEAK_MB_PER_HOUR = 2.0
# Weighed game time that a soak needs before its rise can be told from the noise.
LEAK_HOURS_NEEDED = 1.0
# A single game that rises by this much between its counted weighings is at fault alone.
GAME_GROWTH_MB = 8.0

# Commands that may be refused in ordinary play: a walk blocked by a creature or a locked door, a save that the
# situation forbids, a load with no save, a control that isn't shown, a view that a scene holds.
MAY_FAIL = ("walk ", "save", "load ", "tap ", "autoplay ", "look ")
# What commands of play answer in the menus.
OUT_OF_PLAY = ("there is no player", "no level is running")

CONSOLE_LINES = (
    "godmode", "godmode on", "notarget", "notarget on", "heal", "kill", "revive", "injure 3", "injure 40",
    "infect 50", "sanic", "infinitestamina", "enable173", "disable173", "173speed 40", "106speed 5", "enable106",
    "disable106", "reset096", "096state", "106state", "173state", "stopsound", "showfps", "toggle_warhead_lever",
    "unlockexits", "tp", "weed", "pumpkin", "help", "status", "itemlist", "npclist", "brightness 30",
    "camerafog 1 20", "camerapick", "asd2", "spawn 173", "spawn 106", "spawn 049", "spawn 096", "spawn 966",
    "spawn 939", "spawn zombie", "spawn mtf", "spawnitem key6", "spawnitem medkit", "spawnitem nvg",
    "spawnitem gasmask", "spawnitem radio", "spawnitem zrn500", "spawnitem hand", "spawnitem battery",
    "ending a1", "ending b2",
)
KEYS = ("Space", "Tab", "Escape", "Backspace", "LeftShift", "LeftControl", "E", "F", "Q", "R", "W", "M")


class Fault(Exception):
    pass


class Game:
    """One driver, played at random, with every command that it was given kept as a script."""

    def __init__(self, number, base_seed, minutes, drivers, sanitized):
        self.number = number
        self.rng = random.Random(f"{base_seed}:{number}")
        self.random_seed = self.rng.randrange(1, 1 << 31)
        self.fps = self.rng.choice(FRAME_RATES)
        self.minutes = minutes
        self.sanitized = sanitized
        self.driver = sanitized or drivers[0]
        self.script = []
        self.seed_text = ""
        self.weigh_seed = "".join(self.rng.choice(string.ascii_letters) for _ in range(6))
        self.next_weighing = 0.0
        self.played = 0.0
        self.last_time = 0.0
        self.state = {}
        self.rooms = []
        self.items = []
        self.memory = []
        self.resident = 0.0
        self.content = 0.0
        self.free_flight = False
        self.without_player = 0.0

    # Talking to the driver.

    def start(self, folder):
        self.folder = folder
        self.log = open(folder / f"{self.number}.log", "w")
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        self.process = subprocess.Popen(
            [self.driver, "--data-dir", str(folder / f"{self.number}.data"), "--fps", str(self.fps),
             "--random-seed", str(self.random_seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1, env=env)
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.process.stdout, selectors.EVENT_READ)

    def do(self, line):
        self.script.append(line)
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise Fault(f"the driver died before '{line}'")
        limit = SANITIZED_COMMAND_SECONDS if self.sanitized else COMMAND_SECONDS
        if not self.selector.select(timeout=limit):
            raise Fault(f"hung: '{line}' took more than {limit} s")
        answer = self.process.stdout.readline()
        if not answer:
            self.process.wait()
            raise Fault(f"the driver died in '{line}' with status {self.process.returncode}")
        answer = json.loads(answer)
        out_of_play = self.state.get("scene") != "Main" and answer.get("error") in OUT_OF_PLAY
        if not answer["ok"] and not line.startswith(MAY_FAIL) and not out_of_play:
            raise Fault(f"'{line}' was refused: {answer['error']}")
        return answer

    def finish(self):
        self.process.stdin.close()
        try:
            status = self.process.wait(timeout=SANITIZED_COMMAND_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Fault("hung on quitting")
        self.log.close()
        if status != 0:
            raise Fault(f"the driver ended with status {status}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()

    # Looking.

    def look(self):
        state = self.do("state")
        if state["errors"]:
            raise Fault(f"error lines: {state['errors']}")
        now = state["time"]
        self.played += now - self.last_time if now >= self.last_time else now
        self.last_time = now
        before, self.state = self.state, state
        if state["scene"] == "Main" and state["position"] is None:
            self.without_player += max(0.0, now - before.get("time", now))
            if self.without_player > LONGEST_WITHOUT_PLAYER:
                raise Fault(f"the level has had no player for {self.without_player:.0f} s")
        else:
            self.without_player = 0.0
        if self.in_play() and not self.free_flight and state["position"][1] < LOWEST_FLOOR:
            # Whatever came before: a player first seen here, after a loading screen, may have been falling all along.
            raise Fault(f"fell out of the world, to {state['position']}")
        if self.in_play() and before.get("position") is not None and not before.get("dead"):
            self.check_footing(before, state)
        return state

    def in_play(self):
        s = self.state
        return s.get("scene") == "Main" and s.get("position") is not None and not s.get("dead") \
            and s.get("ending") is None

    def check_footing(self, before, after):
        y = after["position"][1]
        if self.free_flight:
            return
        if before["position"][1] - y < FALL_STEP:
            return
        # A long drop can be a lift or a fall into the pocket dimension; a fall through the world goes on.
        self.do("wait 3")
        again = self.do("state")
        if again["errors"]:
            raise Fault(f"error lines: {again['errors']}")
        if again["position"] is not None and not again["dead"] and y - again["position"][1] > FALL_STEP:
            raise Fault(f"fell through the floor at {before['position']}, and is still falling at "
                        f"{again['position']}")

    def learn_level(self):
        level = self.do("level")
        self.rooms = sorted({room["name"] for room in level["rooms"]})
        self.items = [item["position"] for item in level["items"]]

    def weigh_memory(self):
        """Starts the game's own seed again and weighs the memory in use, with the game time played so far."""
        self.seed_text = self.weigh_seed
        self.do(f"new {self.weigh_seed} safe")
        self.do("wait 1")
        held = self.do("cputime")
        self.memory.append((self.played / 3600, held["heapMb"] - held["contentMb"]))
        self.content = max(self.content, held["contentMb"])
        self.resident = max(self.resident, held["residentMb"])
        self.free_flight = False
        self.look()
        self.learn_level()
        self.next_weighing = self.played + WEIGH_MINUTES * 60

    def probe_footing(self):
        """Tries four ways to walk, and fails if none of them, nor one more try later, moves the player."""
        if not self.in_play() or self.state["timeScale"] == 0 or self.free_flight:
            return
        for attempt in range(2):
            start = self.state["position"]
            farthest = 0.0
            for h, v in ((0, 1), (1, 0), (0, -1), (-1, 0)):
                self.do(f"move {h} {v}")
                self.do("wait 0.8")
                self.look()
                if not self.in_play() or self.state["timeScale"] == 0:
                    return
                x, _, z = self.state["position"]
                farthest = max(farthest, ((x - start[0]) ** 2 + (z - start[2]) ** 2) ** 0.5)
            self.do("move 0 0")
            if farthest >= STUCK_DISTANCE:
                return
            # A scripted scene may hold the player for a while.
            self.do("wait 30")
            self.look()
            if not self.in_play():
                return
        raise Fault(f"the player can't move from {self.state['position']} in {self.state['room']}")

    # Playing.

    def new_game(self):
        length = self.rng.randint(1, 8)
        self.seed_text = "".join(self.rng.choice(string.ascii_letters + string.digits) for _ in range(length))
        difficulty = self.rng.choice(("safe", "euclid", "keter"))
        intro = " intro" if self.rng.random() < 0.2 else ""
        self.do(f"new {self.seed_text} {difficulty}{intro}")
        self.free_flight = False
        self.look()
        self.learn_level()

    def recover(self):
        """Gets back into play from a death, an ending, a menu or a pause, as a player would or by a new game."""
        s = self.state
        if s.get("scene") != "Main" or s.get("ending") is not None:
            self.new_game()
        elif s.get("dead"):
            choice = self.rng.random()
            if choice < 0.5 and self.do("load drive")["ok"]:
                self.look()
                self.learn_level()
            else:
                self.new_game()
        elif s.get("timeScale") == 0:
            self.do("key Escape")
            self.look()
            if self.state["timeScale"] == 0:
                self.do("key Tab")
                self.look()
            if self.state["timeScale"] == 0:
                self.new_game()

    def step(self):
        rng = self.rng
        roll = rng.random() * 100
        if roll < 22:
            self.do(f"move {rng.uniform(-1, 1):.2f} {rng.uniform(-1, 1):.2f}")
            self.do(f"wait {rng.uniform(0.2, 6):.2f}")
        elif roll < 32:
            self.do(f"look {rng.uniform(-180, 180):.1f} {rng.uniform(-60, 60):.1f}")
        elif roll < 42:
            self.do(f"key {rng.choice(KEYS)}")
        elif roll < 47:
            self.do("tap 640 360")
        elif roll < 50:
            self.do(f"tap {rng.randrange(1280)} {rng.randrange(720)}")
        elif roll < 54:
            controls = [c["name"] for c in self.state.get("controls", []) if c["name"] != "FPSCounter"]
            if controls:
                self.do(f"tap {rng.choice(controls)}")
        elif roll < 55:
            self.do(f"drag {rng.randrange(1280)} {rng.randrange(720)} {rng.randrange(1280)} {rng.randrange(720)}")
        elif roll < 56:
            finger = rng.randrange(3)
            x, y = rng.randrange(1280), rng.randrange(720)
            self.do(f"touch {finger} down {x} {y}")
            self.do(f"touch {finger} move {max(0, min(1279, x + rng.randrange(-200, 200)))} {y}")
            self.do(f"wait {rng.uniform(0, 1):.2f}")
            self.do(f"touch {finger} up {x} {y}")
        elif roll < 57:
            self.do(f"wheel {rng.randrange(-3, 4)}")
        elif roll < 65:
            self.do(f"console {rng.choice(CONSOLE_LINES)}")
        elif roll < 71:
            if self.rooms:
                self.do(f"console teleport {rng.choice(self.rooms)}")
        elif roll < 73:
            if self.items:
                x, y, z = rng.choice(self.items)
                self.do(f"console tele {x:.2f} {y + 1.5:.2f} {z:.2f}")
        elif roll < 74:
            self.do("console " + " ".join(
                "".join(rng.choice(string.printable[:94]) for _ in range(rng.randint(1, 8)))
                for _ in range(rng.randint(1, 3))))
        elif roll < 76:
            if self.items:
                x, y, z = rng.choice(self.items)
                self.do(f"walk {x:.2f} {y:.2f} {z:.2f}")
        elif roll < 84:
            self.do(f"wait {rng.uniform(10, 240):.1f}")
        elif roll < 88:
            self.do("save")
        elif roll < 91:
            if self.do("load drive")["ok"]:
                self.learn_level()
        elif roll < 92:
            self.new_game()
        elif roll < 93:
            self.do("menu")
        elif roll < 94:
            # Free flight goes through walls, so it ends with a teleport back onto a floor.
            self.do("console noclip")
            self.free_flight = True
            self.do(f"move {rng.uniform(-1, 1):.2f} {rng.uniform(-1, 1):.2f}")
            self.do(f"wait {rng.uniform(0.2, 3):.2f}")
            self.look()
            self.do("console noclip")
            if self.rooms:
                self.do(f"console teleport {rng.choice(self.rooms)}")
            self.free_flight = False
        elif roll < 94.3:
            self.do("console godmode on")
            self.do("console notarget on")
            self.do(f"autoplay {rng.randrange(5)}")
        else:
            self.probe_footing()
        self.look()

    def play(self):
        self.look()
        self.weigh_memory()
        steps = 0
        while self.played < self.minutes * 60:
            self.step()
            steps += 1
            if not self.in_play() or self.state.get("timeScale") == 0:
                if self.rng.random() < 0.3:
                    self.recover()
            if self.played >= self.next_weighing:
                self.weigh_memory()
        self.weigh_memory()
        return steps

    def counted_weighings(self):
        # The sanitizers hold on to freed memory for a while, so their games aren't weighed.
        return [] if self.sanitized else self.memory[WARM_WEIGHINGS:]

    def memory_fault(self):
        counted = self.counted_weighings()
        if len(counted) >= 2 and counted[-1][1] - counted[0][1] > GAME_GROWTH_MB:
            return (f"memory in use grew from {counted[0][1]:.1f} MB to {counted[-1][1]:.1f} MB at like moments, "
                    f"the seed {self.weigh_seed} started afresh")
        return None


def run(number, arguments, folder, lock, totals):
    drivers = (arguments.build / "kessfall-drive", arguments.build / "sanitize" / "kessfall-drive")
    sanitized = arguments.sanitized > 0 and number % arguments.sanitized == arguments.sanitized - 1 \
        and drivers[1].exists()
    game = Game(number, arguments.seed, arguments.game_minutes, drivers, drivers[1] if sanitized else None)
    game.start(folder)
    started = time.monotonic()
    fault = None
    played_through = False
    try:
        steps = game.play()
        game.finish()
        played_through = True
        fault = game.memory_fault()
    except Fault as error:
        fault = str(error)
        steps = len(game.script)
        game.kill()
    except Exception as error:  # A fault of the soak itself, or an answer that it can't read: shown, not hidden.
        fault = f"{type(error).__name__}: {error}"
        steps = len(game.script)
        game.kill()
    script = folder / f"{number}.script"
    script.write_text("\n".join(game.script) + "\n")
    with lock:
        totals["seconds"] += game.played
        totals["games"] += 1
        totals["sanitized"] += game.played if sanitized else 0
        if not sanitized:
            totals["resident"] = max(totals["resident"], game.resident)
            totals["content"] = max(totals["content"], game.content)
        # A game that was played to its end is weighed with the others, and its files are kept until that is done.
        weighed = played_through and len(game.counted_weighings()) >= 2
        if weighed:
            totals["memory"].append((game, script))
        kind = "sanitized, " if sanitized else ""
        line = (f"game {number}: seed {game.seed_text}, {kind}{game.fps} fps, {game.played / 60:.0f} min, "
                f"{steps} steps, {time.monotonic() - started:.0f} s")
        if weighed:
            line += f", in use {' '.join(f'{m:.1f}' for _, m in game.memory)} MB"
        if fault:
            totals["faults"].append(
                f"seed {game.seed_text}: {fault}\n    script {script}; replay with: {game.driver} "
                f"--random-seed {game.random_seed} --fps {game.fps} < {script}\n    log {game.log.name}")
            line += f": FAULT {fault}"
        elif not weighed:
            forget(game, script)
        print(line, flush=True)


def forget(game, script):
    """Deletes the files of a game that passed."""
    Path(game.log.name).unlink(missing_ok=True)
    script.unlink(missing_ok=True)
    shutil.rmtree(game.folder / f"{game.number}.data", ignore_errors=True)


def rise(games):
    """The rise in memory in use, in MB for each hour of game time, fitted over the counted weighings of all games
    together, each about its own mean (so that games that hold more throughout don't count as a rise); and the game
    time that it rests on."""
    covariance = variance = hours = 0.0
    for game in games:
        weighings = game.counted_weighings()
        mean_t = sum(t for t, _ in weighings) / len(weighings)
        mean_m = sum(m for _, m in weighings) / len(weighings)
        covariance += sum((t - mean_t) * (m - mean_m) for t, m in weighings)
        variance += sum((t - mean_t) ** 2 for t, _ in weighings)
        hours += weighings[-1][0] - weighings[0][0]
    return (covariance / variance if variance > 0 else 0.0), hours


def own_rise(game):
    return rise([game])[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--hours", type=float, default=20)
    parser.add_argument("--processes", type=int, default=4)
    parser.add_argument("--game-minutes", type=float, default=60)
    parser.add_argument("--sanitized", type=int, default=8, help="one game in this many runs under the sanitizers")
    parser.add_argument("--seed", type=int, default=int(time.time()), help="draws the games (default: the clock)")
    parser.add_argument("--build", type=Path, default=BUILD, help="where the drivers are (build)")
    arguments = parser.parse_args()

    folder = BUILD / "soak" / str(arguments.seed)
    folder.mkdir(parents=True, exist_ok=True)
    print(f"Soak {arguments.seed}: {arguments.hours} h of game time, {arguments.processes} at once; "
          f"faults are kept in {folder}", flush=True)
    lock = threading.Lock()
    totals = {"seconds": 0.0, "sanitized": 0.0, "games": 0, "resident": 0.0, "content": 0.0, "faults": [], "memory": []}
    games = max(1, round(arguments.hours * 60 / arguments.game_minutes))
    numbers = iter(range(games))

    def worker():
        for number in numbers:
            run(number, arguments, folder, lock, totals)

    workers = [threading.Thread(target=worker) for _ in range(arguments.processes)]
    for thread in workers:
        thread.start()
    for thread in workers:
        thread.join()

    print(f"\nPlayed {totals['games']} games, {totals['seconds'] / 3600:.1f} h of game time, "
          f"{totals['sanitized'] / 3600:.1f} h of it under the sanitizers.")
    if totals["resident"]:
        print(f"The most that a game held, at its weighings: {totals['resident']:.0f} MB resident, and "
              f"{totals['content']:.0f} MB of content read.")
    weighed = [game for game, _ in totals["memory"]]
    if weighed:
        per_hour, hours = rise(weighed)
        steepest = sorted(totals["memory"], key=lambda entry: own_rise(entry[0]), reverse=True)
        print(f"Memory in use at like moments, over {hours:.1f} h of {len(weighed)} games: "
              f"{min(g.memory[-1][1] for g in weighed):.1f} to {max(g.memory[-1][1] for g in weighed):.1f} MB at "
              f"their ends, rising {per_hour:+.2f} MB an hour (each game: "
              f"{min(own_rise(g) for g in weighed):+.1f} to {max(own_rise(g) for g in weighed):+.1f}).")
        if hours >= LEAK_HOURS_NEEDED and per_hour > LEAK_MB_PER_HOUR:
            kept = steepest[:3]
            totals["faults"].append(
                f"memory in use rises {per_hour:.2f} MB an hour of play, more than {LEAK_MB_PER_HOUR}; the steepest "
                "games:\n" + "\n".join(
                    f"    seed {g.weigh_seed}, {own_rise(g):+.1f} MB an hour, weighed at "
                    f"{', '.join(f'{m:.1f}' for _, m in g.memory)} MB; replay with: {g.driver} --random-seed "
                    f"{g.random_seed} --fps {g.fps} < {script}" for g, script in kept))
            steepest = steepest[3:]
        elif hours < LEAK_HOURS_NEEDED:
            print(f"Too little weighed game time to judge a slow leak ({LEAK_HOURS_NEEDED} h needed).")
        for game, script in steepest:
            if not game.memory_fault():
                forget(game, script)
    if totals["faults"]:
        print(f"{len(totals['faults'])} faults:")
        for fault in totals["faults"]:
            print("  " + fault)
        sys.exit(1)
    print("No faults.")


if __name__ == "__main__":
    main()
