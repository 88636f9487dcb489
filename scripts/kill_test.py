#!/usr/bin/env python3
"""Kills zilun-drive at random moments of play and checks that nothing it had shown is lost.

One player folder lives through every round. A round starts the game, checks that it answers
without handler errors, compares what it finds with what the last round had confirmed, then plays
(the random player of monkey.py, which also spells words it knows, so levels are won) until a
timer sends SIGKILL at a random moment: between two commands or in the middle of one.

What was confirmed is the state read after the last step that answered before the kill: the coins,
every place's current and won level (through `get`), and the rows of every favourites database in
the folder. After the restart:

  - with no command sent after that reading, coins and progress are exactly as read;
  - otherwise a won level is never lower (unless the fail pop-up was up, whose restart resets it)
    and coins are never negative;
  - every favourite is still there, unless a tap after the reading could have removed it.

    python3 scripts/kill_test.py --kills 200 --seed 1
    python3 scripts/kill_test.py --kills 10 --binary build-sanitize/bin/zilun-drive

Exits 1 when a round failed, naming the round, the seed and the commands before the kill.
"""

import argparse
import random
import shutil
import sqlite3
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import monkey  # noqa: E402  (beside this file)

POINTER = ("tap", "up")
PASSIVE = ("get", "dump")


def favourites(data):
    """Every row of every favourites database under the folder, by file."""
    rows = {}
    for path in sorted(Path(data).rglob("Love*.db")):
        try:
            connection = sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=10)
            try:
                tables = [name for (name,) in connection.execute(
                    "SELECT name FROM sqlite_master WHERE type = 'table'")]
                found = set()
                for table in tables:
                    quoted = '"' + table.replace('"', '""') + '"'
                    found |= {(table,) + tuple(map(str, row))
                              for row in connection.execute(f"SELECT * FROM {quoted}")}
            finally:
                connection.close()
        except sqlite3.Error as error:
            # A database that a kill left half written is the game's to recover at its next start.
            found = {("unreadable", str(error))}
        rows[path.relative_to(data).as_posix()] = found
    return rows


class State:
    """What the game had confirmed: its keys, and the favourites on disk."""

    def __init__(self, player):
        self.keys = {}
        for key in self.key_names(player):
            self.keys[key] = player.send(f"get {key}").get("value")
        self.favourites = favourites(player.data)
        self.fail_popup = bool(player.screen and player.screen.fail_popup)

    @staticmethod
    def key_names(player):
        names = [monkey.GOLD_KEY]
        for place in range(player.places):
            names += [f"{monkey.FINISH_KEY}{place}", f"KEY_GAME_LEVEL_PLACE{place}"]
        return names

    def count(self):
        return sum(len(rows) for rows in self.favourites.values())


def compare(before, after, since):
    """The faults of `after` against `before`, given the commands sent between them."""
    faults = []
    active = [line for line in since if not line.startswith(PASSIVE)]
    pointer = any(line.startswith(POINTER) for line in active)
    for key, old in before.keys.items():
        new = after.keys.get(key)
        if not active:
            if new != old:
                faults.append(f"{key} was {old} when killed with nothing in flight, is {new}")
        elif key.startswith(monkey.FINISH_KEY):
            if (new if new is not None else -1) < (old if old is not None else -1) and \
                    not (pointer and before.fail_popup):
                faults.append(f"{key} went down from {old} to {new}")
        elif key == monkey.GOLD_KEY and isinstance(new, int) and new < 0:
            faults.append(f"{key} is {new}")
    for name, rows in before.favourites.items():
        if any(row[0] == "unreadable" for row in rows):
            continue
        now = after.favourites.get(name, set())
        lost = rows - now
        if lost and not pointer:
            faults.append(f"{name} lost {len(lost)} of {len(rows)} favourites: {sorted(lost)[:3]}")
        if any(row[0] == "unreadable" for row in now):
            faults.append(f"{name} cannot be read after the restart: {sorted(now)}")
    return faults


def run(args):
    data = Path(args.data) if args.data else Path(tempfile.mkdtemp(prefix="zilun-kill-"))
    data.mkdir(parents=True, exist_ok=True)
    rng = random.Random(f"{args.seed}:kill:{args.edition}")
    player = monkey.Player(args.binary, args.edition, data, rng, timeout=args.timeout,
                           probe_every=0)
    failures = 0
    confirmed = None
    since = []
    steps = kills_in_flight = 0
    most_favourites = most_wins = 0
    started = time.monotonic()
    for round_ in range(args.kills):
        # Start, and see what survived.
        try:
            player.drive = None
            player.screen = None
            # What survived is judged below, knowing what was in flight at the kill.
            player.progress = {}
            player.start()
            state = State(player)
        except (monkey.Failure, monkey.Quit) as failure:
            print(f"FAIL round {round_} seed {args.seed}: the game did not start cleanly: {failure}")
            if player.drive:
                print("  " + player.drive.stderr_tail(20).replace("\n", "\n  "))
                player.drive.discard()
            failures += 1
            if failures >= args.max_failures:
                break
            continue
        if confirmed is not None:
            faults = compare(confirmed, state, since)
            if faults:
                failures += 1
                print(f"FAIL round {round_} seed {args.seed}: after the kill")
                for fault in faults:
                    print(f"  {fault}")
                print("  sent after the last reading: " + (", ".join(since) or "nothing"))
                if failures >= args.max_failures:
                    break
        confirmed = state
        wins = sum(max(v + 1, 0) for k, v in state.keys.items()
                   if k.startswith(monkey.FINISH_KEY) and isinstance(v, int))
        most_wins = max(most_wins, wins)
        most_favourites = max(most_favourites, state.count())

        # Play until a timer kills the game.
        drive = player.drive
        player.drive.sent = []
        killed = threading.Event()
        lock = threading.Lock()

        def kill():
            # Whichever process is playing: the game may have quit and been started again.
            with lock:
                killed.set()
                player.drive.kill()

        # A third of the kills come straight after a reading, with nothing in flight.
        between = rng.randrange(1, 80) if rng.random() < 1 / 3 else None
        timer = threading.Timer(rng.uniform(args.least, args.most), kill)
        if between is None:
            timer.start()
        round_steps = 0
        try:
            while not killed.is_set():
                player.step()
                reading = State(player)
                with lock:
                    if killed.is_set():
                        break
                    confirmed, player.drive.sent = reading, []
                steps += 1
                round_steps += 1
                if between is not None and round_steps >= between:
                    kill()
        except (monkey.Failure, monkey.Quit) as failure:
            if not killed.is_set():
                failures += 1
                print(f"FAIL round {round_} seed {args.seed}: while playing: {failure}")
                print("  last commands: " + ", ".join(player.drive.history))
        timer.cancel()
        kill()
        drive = player.drive
        if failures >= args.max_failures:
            drive.discard()
            break
        since = list(drive.sent)
        kills_in_flight += bool([line for line in since if not line.startswith(PASSIVE)])
        report = drive.sanitizer_report()
        if report:
            failures += 1
            print(f"FAIL round {round_} seed {args.seed}: sanitizer report before the kill\n{report}")
        drive.discard()
        if args.note_every and (round_ + 1) % args.note_every == 0:
            print(f"{round_ + 1} kills, {steps} steps, {most_wins} levels won at most, "
                  f"{most_favourites} favourites at most, {failures} failures",
                  file=sys.stderr, flush=True)

    # One last start, to check what the last kill left.
    if confirmed is not None and failures < args.max_failures:
        try:
            player.drive = None
            player.progress = {}
            player.start()
            faults = compare(confirmed, State(player), since)
            player.drive.close()
        except (monkey.Failure, monkey.Quit) as failure:
            faults = [f"the last start failed: {failure}"]
        for fault in faults:
            print(f"FAIL after the last kill seed {args.seed}: {fault}")
        failures += bool(faults)

    print(f"[{args.edition}] seed {args.seed}: {args.kills} kills ({kills_in_flight} with a command "
          f"in flight), {steps} confirmed steps, {most_wins} levels won at most, "
          f"{most_favourites} favourites at most, {failures} failures, "
          f"{time.monotonic() - started:.0f} s", flush=True)
    if not failures and not args.data:
        shutil.rmtree(data, ignore_errors=True)
    elif failures:
        print(f"player folder kept: {data}")
    return 1 if failures else 0


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=str(monkey.DEFAULT_BINARY))
    parser.add_argument("--edition", default="idiom", choices=monkey.EDITIONS)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data", help="the player folder (default: a new temporary one)")
    parser.add_argument("--least", type=float, default=0.05, help="least seconds of play a round")
    parser.add_argument("--most", type=float, default=1.5, help="most seconds of play a round")
    parser.add_argument("--timeout", type=float, default=180.0)
    parser.add_argument("--max-failures", type=int, default=10)
    parser.add_argument("--note-every", type=int, default=0)
    args = parser.parse_args(argv)
    if not Path(args.binary).is_file():
        parser.error(f"no program at {args.binary}; build it first")
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
