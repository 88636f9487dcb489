#!/usr/bin/env python3
"""A seeded random player for zilun-drive.

It plays every edition (or the one named) the way a restless child would: it taps what reacts,
draws paths across the wheel's letters, spells words it knows from the edition's level files, drags
lists, presses back, turns and resizes the screen, and waits a little or a long time. After every
step it checks what a player must never see:

  - an answer that is not ok, or a handler ended by an error ("errors" grows);
  - the program gone without having quit, or a sanitizer report on its standard error;
  - a screen that cannot be left: backs and taps on closing buttons change nothing;
  - coins below zero;
  - a place's won-level mark lower than before, unless the fail pop-up's restart was tapped.

When the game quits by itself (back on the home screen) it is started again on the same folder.
The same seed gives the same run, so a failure's seed and step number reproduce it:

    python3 scripts/monkey.py --seed 7 --actions 300                   # every edition, 300 each
    python3 scripts/monkey.py --edition poem --actions 5000 --binary build-sanitize/bin/zilun-drive

Exits 1 when a check failed, printing the step, the seed and the last 20 commands.
"""

import argparse
import collections
import json
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

EDITIONS = ["idiom", "riddle", "poem", "words", "kids"]
REPO = Path(__file__).resolve().parent.parent
DEFAULT_BINARY = REPO / "build" / "bin" / "zilun-drive"

GOLD_KEY = "KEY_GAME_GOLD"
FINISH_KEY = "KEY_GAME_LEVEL_PLACE_FINISH"

PHONE_SIZES = [(1080, 1920), (1242, 2688), (720, 1280), (540, 960), (1170, 2532)]
TABLET_SIZES = [(2048, 1536), (2732, 2048), (1024, 768), (2224, 1668)]

# Components that answer a press, and those that scroll.
REACTIVE = {"Button", "UIButton", "InputField", "UITouchEvent", "UITouchEventWithMove",
            "AnimateButton", "UIDragEvent", "TableViewCell"}
SCROLLING = {"ScrollView", "TableView", "Scroller", "UIScrollViewTouchEvent"}
LETTER = {"LetterItem"}
CLOSING = re.compile(r"back|close|cancel|return|no\b|ok\b|confirm|continue|exit|done", re.I)
FORWARD = re.compile(r"Play|ItemClick|Next|Continue|Start|Yes", re.I)
HOME_MARK = "BtnPlay"
RESTART_HANDLER = "OnClickBtnRestart"

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer", "AddressSanitizer:", "ThreadSanitizer",
                   "MemorySanitizer")


class Failure(Exception):
    """A check that failed; `kind` groups failures of one cause."""

    def __init__(self, kind, message):
        super().__init__(f"{kind}: {message}")
        self.kind = kind
        self.message = message


class Quit(Exception):
    """The game ended by itself, as it may when back is pressed on the home screen."""


class Drive:
    """One zilun-drive process: a command in, a JSON answer out, with a deadline."""

    def __init__(self, binary, edition, data, seed, tablet=False, timeout=180.0):
        self.timeout = timeout
        # The last commands of play; the readings after each step are left out.
        self.history = collections.deque(maxlen=20)
        # Every command since the caller last emptied it.
        self.sent = []
        self.errors = 0
        self.seed = seed
        self._buffer = b""
        self._stderr = tempfile.NamedTemporaryFile(prefix="zilun-drive-", suffix=".err",
                                                   delete=False)
        self._scanned = 0
        command = [str(binary), "--edition", edition, "--data", str(data), "--seed", str(seed)]
        if tablet:
            command.append("--tablet")
        env = dict(os.environ)
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        try:
            self.process = subprocess.Popen(command, stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=self._stderr, env=env)
        except OSError as error:
            self._stderr.close()
            os.unlink(self._stderr.name)
            raise Failure("start", f"{binary} could not be started: {error}")

    def alive(self):
        return self.process.poll() is None

    def send(self, line):
        """The answer to one command; raises Failure for a broken answer, Quit when it quit."""
        if not line.startswith(("get ", "dump")):
            self.history.append(line)
        self.sent.append(line)
        try:
            self.process.stdin.write(line.encode() + b"\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise self._gone(f"it had gone when sent: {line}")
        raw = self._read_line()
        try:
            answer = json.loads(raw)
        except ValueError:
            raise Failure("protocol", f"not JSON in answer to {line!r}: {raw[:200]!r}")
        if not isinstance(answer, dict) or "ok" not in answer or "errors" not in answer:
            raise Failure("protocol", f"answer to {line!r} lacks ok or errors: {raw[:200]!r}")
        if answer.get("failure"):
            raise Failure("failure", f"the game failed on {line!r}: {answer['failure']}")
        if not answer["ok"]:
            raise Failure("protocol", f"{line!r} was refused: {answer.get('error')}")
        if answer["errors"] != self.errors:
            before, self.errors = self.errors, answer["errors"]
            raise Failure("handler-error",
                          f"errors went from {before} to {answer['errors']} on {line!r}; "
                          f"log: {self.last_error_line()}")
        if answer.get("quit"):
            try:
                self.process.wait(timeout=self.timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                raise Failure("hang", f"still running {self.timeout:.0f} s after it quit")
            raise Quit()
        return answer

    def _read_line(self):
        deadline = time.monotonic() + self.timeout
        fd = self.process.stdout.fileno()
        while b"\n" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                self.process.kill()
                raise Failure("hang", f"no answer in {self.timeout:.0f} s to {self.sent[-1]!r}")
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    raise self._gone(f"it ended while answering {self.sent[-1]!r}")
                self._buffer += chunk
        line, _, self._buffer = self._buffer.partition(b"\n")
        return line.decode("utf-8", "replace")

    def _gone(self, what):
        try:
            status = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            status = None
        report = self.sanitizer_report()
        if report:
            return Failure("sanitizer", f"{what}; status {status}\n{report}")
        return Failure("crash", f"{what}; status {status}\n{self.stderr_tail()}")

    def stderr_text(self):
        try:
            return Path(self._stderr.name).read_text("utf-8", "replace")
        except OSError:
            return ""

    def stderr_tail(self, lines=30):
        return "\n".join(self.stderr_text().splitlines()[-lines:])

    def last_error_line(self):
        lines = [line for line in self.stderr_text().splitlines() if line.strip()]
        return lines[-1] if lines else "(nothing on standard error)"

    def sanitizer_report(self, new_only=False):
        """The sanitizer's report, from its first line, or "" when there is none."""
        text = self.stderr_text()
        start = self._scanned if new_only else 0
        self._scanned = len(text)
        found = [text.find(mark, start) for mark in SANITIZER_MARKS]
        found = [index for index in found if index >= 0]
        if not found:
            return ""
        first = text.rfind("\n", 0, min(found)) + 1
        return "\n".join(text[first:].splitlines()[:60])

    def check_sanitizer(self):
        report = self.sanitizer_report(new_only=True)
        if report:
            raise Failure("sanitizer", report)

    def close(self):
        """Quits politely; a sanitizer's leak report comes at exit, so it is checked then."""
        if self.alive():
            try:
                self.process.stdin.write(b"quit\n")
                self.process.stdin.flush()
                self.process.stdin.close()
            except OSError:
                pass
            try:
                self.process.wait(timeout=self.timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        report = self.sanitizer_report()
        self.discard()
        if report:
            raise Failure("sanitizer", report)

    def kill(self):
        if self.alive():
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def discard(self):
        if self.alive():
            self.kill()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass
        self._stderr.close()
        try:
            os.unlink(self._stderr.name)
        except OSError:
            pass


# ---- what a dump shows ---------------------------------------------------------------------------

def centre(rect):
    x, y, w, h = rect
    return x + w / 2, y + h / 2


def inside(point, rect):
    x, y, w, h = rect
    return x <= point[0] < x + w and y <= point[1] < y + h


class Screen:
    """The objects of one dump, sorted by what a player may do with them."""

    def __init__(self, answer):
        self.objects = answer.get("objects", [])
        self.width, self.height = 1080, 1920
        for obj in self.objects:
            if "Canvas" in obj["components"] and obj["parent"] is None:
                self.width, self.height = obj["rect"][2], obj["rect"][3]
                break
        children = collections.defaultdict(list)
        for obj in self.objects:
            children[obj["parent"]].append(obj)
        self.reactive, self.letters, self.scrollers = [], [], []
        for obj in self.objects:
            components = set(obj["components"])
            box = self.visible(obj["rect"])
            if box is None:
                continue
            if components & LETTER:
                text = obj.get("text") or next(
                    (child["text"] for child in children[obj["id"]] if child.get("text")), "")
                self.letters.append((box, text))
            elif obj.get("onClick") or components & REACTIVE:
                self.reactive.append((box, obj))
            if components & SCROLLING:
                self.scrollers.append(box)
        self.closing = [(box, obj) for box, obj in self.reactive
                        if CLOSING.search(obj["name"]) or CLOSING.search(obj.get("onClick", ""))]
        self.names = collections.Counter(obj["name"] for obj in self.objects)
        self.signature = tuple(sorted(self.names.items()))
        self.home = HOME_MARK in self.names
        self.fail_popup = "UIGameFail" in self.names

    def visible(self, rect):
        """The part of a box on screen, when it is big enough to touch."""
        x, y, w, h = rect
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + w, self.width), min(y + h, self.height)
        if right - left < 2 or bottom - top < 2:
            return None
        return (left, top, right - left, bottom - top)

    def restart_boxes(self):
        return [box for box, obj in self.reactive if obj.get("onClick") == RESTART_HANDLER]


# ---- words the player may know ---------------------------------------------------------------

SPLIT = re.compile(r"[|,，。、；;：:！!？?\s\"“”‘’《》（）()]+")


def edition_words(binary, edition):
    """Every answer-like string of the edition's level files, for spelling on the wheel."""
    folder = Path(binary).resolve().parent.parent / "editions" / edition / "assets" / "GameRes"
    words = set()

    def take(value):
        if isinstance(value, str):
            for part in SPLIT.split(value):
                if 1 < len(part) <= 12:
                    words.add(part.upper())
        elif isinstance(value, list):
            for item in value:
                take(item)
        elif isinstance(value, dict):
            for item in value.values():
                take(item)

    for path in sorted((folder / "guanka").glob("**/*")) if folder.is_dir() else []:
        try:
            text = path.read_text("utf-8")
        except (OSError, UnicodeDecodeError):
            continue
        try:
            take(json.loads(text))
        except ValueError:
            take(text.splitlines())
    return sorted(words)


class Speller:
    """Finds words that the wheel's letters can spell, longest first."""

    def __init__(self, words):
        self.words = words
        self._cache = {}

    def spellable(self, letters):
        key = tuple(sorted(letter.upper() for letter in letters))
        if key not in self._cache:
            have = collections.Counter(key)
            found = []
            for word in self.words:
                need = collections.Counter(word)
                if all(have[ch] >= n for ch, n in need.items()):
                    found.append(word)
                # A piece of a longer answer may be what the blanks ask for.
                elif len(word) > 2:
                    for size in range(len(word) - 1, 1, -1):
                        for start in range(len(word) - size + 1):
                            piece = word[start:start + size]
                            if all(have[ch] >= n for ch, n in collections.Counter(piece).items()):
                                found.append(piece)
            found = sorted(set(found), key=lambda w: (-len(w), w))[:40]
            if len(self._cache) > 2000:
                self._cache.clear()
            self._cache[key] = found
        return self._cache[key]


# ---- the player ------------------------------------------------------------------------------

def place_count(binary, edition):
    path = (Path(binary).resolve().parent.parent / "editions" / edition / "assets" / "GameRes" /
            "place" / "place_list.json")
    try:
        return len(json.loads(path.read_text("utf-8"))["places"])
    except (OSError, ValueError, KeyError, TypeError):
        return 12


class Player:
    """Plays one edition on one data folder; `step()` is one action and its checks."""

    def __init__(self, binary, edition, data, rng, tablet=False, timeout=180.0, shots=None,
                 probe_every=300, stuck_after=120, dump_every=1):
        self.binary, self.edition, self.data, self.rng = binary, edition, data, rng
        self.tablet, self.timeout, self.shots = tablet, timeout, shots
        self.probe_every, self.stuck_after = probe_every, stuck_after
        # Reading the screen costs more than most actions; a long run may aim by an older reading.
        self.dump_every = max(dump_every, 1)
        self.places = place_count(binary, edition)
        self.speller = Speller(edition_words(binary, edition))
        self.drive = None
        self.screen = None
        self.root_signature = None
        self.unchanged = 0
        self.progress = {}
        self.pointer_ups = []
        self.actions = 0
        self.restarts = 0
        self.wins = 0
        self.min_gold = None
        self.handlers = set()
        self.wheel_steps = 0
        self.screens_seen = set()

    # The process.

    def start(self):
        self.drive = Drive(self.binary, self.edition, self.data, self.rng.randrange(1 << 31),
                           self.tablet, self.timeout)
        self.send("wait 0.5")
        self.refresh()
        if self.root_signature is None:
            self.root_signature = self.screen.signature
        self.read_progress()

    def restart(self):
        self.restarts += 1
        if self.drive:
            self.drive.close()
        self.start()

    def send(self, line):
        return self.drive.send(line)

    def refresh(self):
        self.screen = Screen(self.send("dump"))
        self.screens_seen.add(self.screen.signature)
        return self.screen

    # The checks of the player's state.

    def read_gold(self):
        value = self.send(f"get {GOLD_KEY}").get("value")
        if value is None:
            return
        if not isinstance(value, int):
            raise Failure("coins", f"{GOLD_KEY} is {value!r}, not a number")
        self.min_gold = value if self.min_gold is None else min(self.min_gold, value)
        if value < 0:
            raise Failure("coins", f"{GOLD_KEY} is {value}")

    def read_progress(self, reset_allowed=False):
        for place in range(self.places):
            key = f"{FINISH_KEY}{place}"
            value = self.send(f"get {key}").get("value")
            value = -1 if value is None else value
            if not isinstance(value, int):
                raise Failure("progress", f"{key} is {value!r}, not a number")
            before = self.progress.get(place)
            if before is not None and value < before and not reset_allowed:
                raise Failure("progress", f"{key} went down from {before} to {value}")
            if before is not None and value > before:
                self.wins += value - before
            self.progress[place] = value

    # Actions.

    def point_in(self, box, margin=0.2):
        x, y, w, h = box
        return (round(x + w * self.rng.uniform(margin, 1 - margin)),
                round(y + h * self.rng.uniform(margin, 1 - margin)))

    def random_point(self):
        return (self.rng.randrange(self.screen.width), self.rng.randrange(self.screen.height))

    def tap(self, point):
        self.pointer_ups.append(point)
        self.send(f"tap {point[0]} {point[1]}")

    def path(self, points, hold=0.0):
        """Down at the first point, through the others with steps between, up at the last."""
        self.send(f"down {points[0][0]} {points[0][1]}")
        if hold:
            self.send(f"wait {hold:g}")
        last = points[0]
        for point in points[1:]:
            for t in (0.35, 0.7):
                self.send(f"move {round(last[0] + (point[0] - last[0]) * t)} "
                          f"{round(last[1] + (point[1] - last[1]) * t)}")
            self.send(f"move {point[0]} {point[1]}")
            last = point
        self.pointer_ups.append(last)
        self.send(f"up {last[0]} {last[1]}")

    def act_tap_reactive(self):
        # Like a player, it goes forward more often than it turns back.
        weights, seen = [], collections.Counter()
        for _, obj in self.screen.reactive:
            handler = obj.get("onClick", "")
            seen[handler] += 1
            if FORWARD.search(handler):
                # Of a list's cells, the first ones are the open levels and places.
                weights.append(3 if seen[handler] <= 3 else 0.5)
            else:
                weights.append(0.5 if CLOSING.search(obj["name"]) else 1)
        box, obj = self.rng.choices(self.screen.reactive, weights)[0]
        if obj.get("onClick"):
            self.handlers.add(obj["onClick"])
        self.tap(self.point_in(box))

    def act_wheel(self):
        letters = self.screen.letters
        order = list(range(len(letters)))
        self.rng.shuffle(order)
        count = self.rng.randint(1, len(order))
        chosen = order[:count]
        if count > 2 and self.rng.random() < 0.2:
            chosen.append(chosen[-2])  # back over the letter before: takes the last one back
        points = [tuple(map(round, centre(letters[i][0]))) for i in chosen]
        if self.rng.random() < 0.1:
            points.append(self.random_point())
        self.path(points)

    def act_spell(self):
        letters = self.screen.letters
        words = self.speller.spellable([text for _, text in letters])
        if not words:
            return self.act_wheel()
        pick = self.rng.random()
        word = words[0] if pick < 0.4 else self.rng.choice(words[:8] if pick < 0.8 else words)
        free = list(range(len(letters)))
        self.rng.shuffle(free)
        points = []
        for ch in word:
            index = next((i for i in free if letters[i][1].upper() == ch), None)
            if index is None:
                return self.act_wheel()
            free.remove(index)
            points.append(tuple(map(round, centre(letters[index][0]))))
        self.path(points)

    def act_swipe(self):
        box = self.rng.choice(self.screen.scrollers) if self.screen.scrollers else None
        start = self.point_in(box, 0.1) if box else self.random_point()
        points = [start]
        for _ in range(self.rng.randint(1, 5)):
            last = points[-1]
            points.append((min(max(last[0] + self.rng.randint(-400, 400), 0), self.screen.width - 1),
                           min(max(last[1] + self.rng.randint(-700, 700), 0), self.screen.height - 1)))
        self.path(points)

    def act_long_press(self):
        pool = self.screen.reactive or self.screen.letters
        point = self.point_in(self.rng.choice(pool)[0]) if pool else self.random_point()
        self.path([point], hold=self.rng.choice([0.6, 1.2, 2.5]))

    def act_resize(self):
        sizes = TABLET_SIZES if self.rng.random() < 0.4 else PHONE_SIZES
        w, h = self.rng.choice(sizes)
        if self.rng.random() < 0.5:
            w, h = h, w
        self.send(f"resize {w} {h}")

    def act_wait(self, long=False):
        seconds = self.rng.uniform(4, 15) if long else self.rng.choice([0.05, 0.2, 0.5, 1, 2])
        self.send(f"wait {seconds:.2f}")

    def choose(self):
        screen = self.screen
        table = [
            ((15 if screen.letters else 30) if screen.reactive else 0, self.act_tap_reactive),
            (12 if screen.letters else 0, self.act_wheel),
            (25 if screen.letters and self.speller.words else 0, self.act_spell),
            (5, lambda: self.tap(self.random_point())),
            (6, self.act_swipe),
            (2, self.act_long_press),
            # Back on the home screen ends the game, which a player seldom wants.
            (1 if screen.home else 6, lambda: self.send("back")),
            (12, self.act_wait),
            (1.5, lambda: self.act_wait(long=True)),
            (1.5, self.act_resize),
        ]
        total = sum(weight for weight, _ in table)
        pick = self.rng.uniform(0, total)
        for weight, action in table:
            pick -= weight
            if pick < 0 and weight > 0:
                return action
        return self.act_wait

    def step(self):
        """One action and the checks after it; Quit is handled here by starting again."""
        before = self.screen
        self.pointer_ups = []
        self.drive.sent = []
        action = self.choose()
        self.actions += 1
        self.wheel_steps += bool(self.screen.letters)
        try:
            action()
            self.after(before)
            if self.probe_every and self.rng.random() < 1 / self.probe_every or \
                    self.unchanged >= self.stuck_after:
                self.probe()
        except Quit:
            self.restart()

    def after(self, before):
        screen = self.refresh() if self.actions % self.dump_every == 0 else self.screen
        restart_boxes = before.restart_boxes() if before else []
        reset = any(inside(point, box) for point in self.pointer_ups for box in restart_boxes)
        self.read_gold()
        self.read_progress(reset_allowed=reset)
        if before is not None and screen.signature == before.signature:
            self.unchanged += 1
        else:
            self.unchanged = 0
        if self.actions % 50 == 0:
            self.drive.check_sanitizer()

    def probe(self):
        """Backs, then taps on what is drawn on top, closing buttons first: one of them must lead
        somewhere else."""
        self.unchanged = 0
        start = self.refresh()
        if start.home or start.signature == self.root_signature:
            return
        for _ in range(3):
            self.actions += 1
            self.send("back")
            self.send("wait 0.6")
            if self.refresh().signature != start.signature:
                return
            # The dump lists objects in drawing order: the last ones are on top.
            closing = list(reversed(self.screen.closing))[:3]
            others = [item for item in reversed(self.screen.reactive)
                      if item not in closing][:3]
            for box, obj in closing + others:
                self.actions += 1
                self.tap(tuple(map(round, centre(box))))
                self.send("wait 0.6")
                if self.refresh().signature != start.signature:
                    return
        screens = " over ".join(reversed([obj["name"] for obj in start.objects
                                          if obj["name"].endswith("ViewController")]))
        names = ", ".join(sorted(start.names))
        raise Failure("stuck", f"back and taps on what is on top never left {screens}; "
                               f"the objects: {names[:600]}")

    def shot(self, name):
        if not self.shots or not self.drive or not self.drive.alive():
            return None
        Path(self.shots).mkdir(parents=True, exist_ok=True)
        path = Path(self.shots).resolve() / name
        try:
            self.drive.send(f"shot {path}")
            return path
        except (Failure, Quit):
            return None


def report_failure(player, seed, failure, out=sys.stdout):
    lines = [f"FAIL [{player.edition}] step {player.actions} seed {seed}: {failure.kind}",
             f"  {failure.message}".replace("\n", "\n  "),
             f"  data folder: {player.data}"]
    if player.drive:
        lines.append("  last commands:")
        lines += [f"    {command}" for command in player.drive.history]
    shot = player.shot(f"{player.edition}-{seed}-{player.actions}.png")
    if shot:
        lines.append(f"  screenshot: {shot}")
    print("\n".join(lines), file=out, flush=True)


STOP = []


def stop(*_):
    """SIGTERM ends the run after the step under way, with the usual summary."""
    STOP.append(True)


def play_edition(args, edition, root):
    """Runs args.actions steps; returns (player, failures)."""
    rng = random.Random(f"{args.seed}:{edition}:{'tablet' if args.tablet else 'phone'}")
    data = Path(root) / edition
    data.mkdir(parents=True, exist_ok=True)
    player = Player(args.binary, edition, data, rng, tablet=args.tablet, timeout=args.timeout,
                    shots=args.shots, probe_every=args.probe_every,
                    stuck_after=120 * max(args.dump_every, 1), dump_every=args.dump_every)
    failures = {}
    started = time.monotonic()
    next_note = args.note_every
    while True:
        try:
            if player.drive is None:
                player.start()
            while player.actions < args.actions and not STOP:
                player.step()
                if args.note_every and player.actions >= next_note:
                    next_note += args.note_every
                    rate = player.actions / max(time.monotonic() - started, 1e-6)
                    print(f"[{edition}] {player.actions} actions, {rate:.0f}/s, "
                          f"{player.restarts} restarts, {player.wins} wins, "
                          f"{sum(failures.values())} failures", file=sys.stderr, flush=True)
            player.drive.close()
            player.drive = None
            break
        except Failure as failure:
            # A fault met again is counted, not printed again.
            key = failure.kind + ": " + re.sub(r"\d+", "N", failure.message.split("\n")[0])[:110]
            if key not in failures:
                report_failure(player, args.seed, failure)
            failures[key] = failures.get(key, 0) + 1
            if player.drive:
                player.drive.discard()
            player.drive = None
            player.screen = None
            if not args.keep_going or sum(failures.values()) >= args.max_failures:
                break
            player.restarts += 1
    return player, failures


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=str(DEFAULT_BINARY), help="the zilun-drive to play")
    parser.add_argument("--edition", default="all", choices=EDITIONS + ["all"])
    parser.add_argument("--actions", type=int, default=300, help="actions per edition")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tablet", action="store_true", help="play the tablet edition")
    parser.add_argument("--data", help="folder for the editions' player folders (default: temp)")
    parser.add_argument("--shots", help="folder for a screenshot at each failure")
    parser.add_argument("--keep-going", action="store_true",
                        help="after a failure, start again and play on")
    parser.add_argument("--max-failures", type=int, default=50,
                        help="with --keep-going, stop the edition after this many")
    parser.add_argument("--timeout", type=float, default=180.0, help="seconds for one answer")
    parser.add_argument("--probe-every", type=int, default=300,
                        help="on average, try to leave the screen once in this many actions")
    parser.add_argument("--note-every", type=int, default=0,
                        help="print a progress line every this many actions")
    parser.add_argument("--dump-every", type=int, default=1,
                        help="read the screen after every this many actions (default: each)")
    parser.add_argument("--verbose", action="store_true", help="name the handlers tapped")
    args = parser.parse_args(argv)
    if not Path(args.binary).is_file():
        parser.error(f"no program at {args.binary}; build it first")

    root = Path(args.data) if args.data else Path(tempfile.mkdtemp(prefix="zilun-monkey-"))
    editions = EDITIONS if args.edition == "all" else [args.edition]
    all_failures = 0
    signal.signal(signal.SIGTERM, stop)
    for edition in editions:
        if STOP:
            break
        player, failures = play_edition(args, edition, root)
        all_failures += sum(failures.values())
        stopped = " (stopped)" if STOP else ""
        print(f"[{edition}] seed {args.seed}: {player.actions} actions{stopped}, "
              f"{player.restarts} restarts, "
              f"{player.wheel_steps} at a wheel, {player.wins} wins, lowest coins {player.min_gold}, "
              f"{len(player.screens_seen)} distinct screens, {len(player.handlers)} handlers tapped, "
              f"{sum(failures.values())} failures", flush=True)
        for key, count in failures.items():
            print(f"  {count} x {key}")
        if args.verbose:
            print(f"  handlers: {', '.join(sorted(player.handlers))}")
    if not all_failures and not args.data:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if all_failures else 0


if __name__ == "__main__":
    sys.exit(main())
