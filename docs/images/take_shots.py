#!/usr/bin/env python3
"""Takes the README's pictures from the real game, through zilun-drive, in Chinese.

    python3 docs/images/take_shots.py [BUILD_FOLDER]    (default: build)

Each picture is shot at 1080 x 1920 and scaled to 540 pixels wide with ImageMagick.
"""

from __future__ import annotations

import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent


class Drive:
    """One zilun-drive process, a command at a time."""

    def __init__(self, binary: Path, edition: str, data: Path):
        environment = dict(os.environ, LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8")
        self.process = subprocess.Popen(
            [str(binary), "--edition", edition, "--data", str(data), "--seed", "5"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=environment)

    def command(self, line: str) -> dict:
        assert self.process.stdin and self.process.stdout
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok") or answer.get("errors"):
            sys.exit(f"take_shots.py: {line}: {answer}")
        return answer

    def objects(self) -> list[dict]:
        return self.command("dump")["objects"]

    @staticmethod
    def centre(thing: dict) -> tuple[float, float]:
        x, y, w, h = thing["rect"]
        return x + w / 2, y + h / 2

    def tap(self, thing: dict, settle: float = 2) -> None:
        self.command("tap %d %d" % self.centre(thing))
        self.command(f"wait {settle}")

    def tap_handler(self, handler: str, index: int = 0, settle: float = 2) -> None:
        found = [o for o in self.objects() if o.get("onClick") == handler]
        if len(found) <= index:
            sys.exit(f"take_shots.py: nothing with the handler {handler} (index {index})")
        self.tap(found[index], settle)

    def letters(self) -> dict[str, tuple[float, float]]:
        return {o["text"]: self.centre(o) for o in self.objects()
                if o["name"] == "Letter" and "WorldText" in o["components"]}

    def draw(self, word: str, release: bool = True, steps: int = 6) -> None:
        """Presses on the first letter of `word` and slides over the others in order."""
        at = self.letters()
        points = [at[letter] for letter in word]
        self.command("down %d %d" % points[0])
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for step in range(1, steps + 1):
                t = step / steps
                self.command("move %d %d" % (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
        if release:
            self.command("up %d %d" % points[-1])

    def shot(self, name: str) -> None:
        full = Path(tempfile.gettempdir()) / f"zilun-shot-{name}.png"
        self.command(f"shot {full}")
        subprocess.run(["convert", str(full), "-resize", "540x", "-strip",
                        "-define", "png:compression-level=9", str(HERE / f"{name}.png")],
                       check=True)
        full.unlink()
        print(f"docs/images/{name}.png")

    def open_level(self, place: int, level: int) -> None:
        self.command("wait 3")
        self.tap_handler("OnClickBtnPlay")
        places = [o for o in self.objects() if o.get("onClick") == "OnItemClick"]
        if places and any(o["name"].startswith("UIPlaceCellItem") for o in places):
            self.tap(places[place])
        self.tap_handler("OnItemClick", level, settle=3)

    def close(self) -> None:
        self.command("quit")
        self.process.wait()


def main() -> int:
    if not shutil.which("convert"):
        sys.exit("take_shots.py: convert is missing: it comes with the Debian package imagemagick, "
                 "which ./test.sh installs with the developers' other tools")
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    binary = build / "bin" / "zilun-drive"
    if not binary.is_file():
        sys.exit(f"take_shots.py: {binary} is missing: ./run.sh or ./test.sh builds it")
    with tempfile.TemporaryDirectory() as data:
        drive = Drive(binary, "idiom", Path(data) / "idiom")
        drive.command("wait 3")
        drive.shot("home")
        drive.tap_handler("OnClickBtnPlay")
        drive.shot("places")
        drive.tap_handler("OnItemClick", 0)
        drive.tap_handler("OnItemClick", 0, settle=3)
        drive.draw("七上八", release=False)
        drive.shot("game-idiom")
        drive.draw("七上八下")
        drive.command("wait 3")
        drive.shot("won")
        drive.tap_handler("OnClickBtnNext", settle=3)
        drive.draw("大同小异")
        drive.command("wait 3")
        drive.close()

        # The level grid of a returning player, two levels won.
        drive = Drive(binary, "idiom", Path(data) / "idiom")
        drive.command("wait 3")
        drive.tap_handler("OnClickBtnPlay")
        drive.tap_handler("OnItemClick", 0)
        drive.shot("levels")
        drive.close()

        drive = Drive(binary, "riddle", Path(data) / "riddle")
        drive.open_level(0, 0)
        drive.draw("花", release=False)
        drive.shot("game-riddle")
        drive.close()

        drive = Drive(binary, "poem", Path(data) / "poem")
        drive.open_level(0, 0)
        drive.draw("床前明月光")
        drive.command("wait 1.5")
        drive.shot("game-poem")
        drive.close()

        drive = Drive(binary, "words", Path(data) / "words")
        drive.open_level(3, 0)
        drive.draw("LAMP")
        drive.command("wait 1.5")
        drive.draw("PAL", release=False)
        drive.shot("game-crossword")
        drive.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
