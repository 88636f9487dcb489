"""The set-up scripts (run.sh, scripts/build.sh and the developers' scripts), tried from outside."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("ZILUN_SOURCE_DIR", Path(__file__).resolve().parents[2]))

# A project of the checkout's shape whose "game" prints its folder and its arguments. Building it
# needs only packages that building the real one needs too, so scripts/build.sh installs nothing.
FAKE_FILES = {
    "scripts/packages.txt": "cmake\nninja-build\n[tools]\ncmake\n",
    "CMakeLists.txt": """cmake_minimum_required(VERSION 3.25)
project(Fake LANGUAGES NONE)
set(game ${PROJECT_BINARY_DIR}/bin/zilun)
add_custom_command(OUTPUT ${game}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/game.sh ${game} DEPENDS game.sh)
add_custom_target(game ALL DEPENDS ${game})
""",
    "CMakePresets.json": """{"version": 6,
 "configurePresets": [{"name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build"}],
 "buildPresets": [{"name": "release", "configurePreset": "release"},
                  {"name": "programs", "configurePreset": "release", "targets": ["game"]}]}
""",
    "game.sh": '#!/bin/sh\npwd\nprintf "%s\\n" "$@"\n',
}


def run(command, cwd, **kwargs):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, check=False,
                          **kwargs)


class CheckoutTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.top = Path(self.folder.name)
        self.checkout = self.top / "zilun"
        for script in ("run.sh", "scripts/build.sh", "scripts/common.sh"):
            (self.checkout / script).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(SOURCE / script, self.checkout / script)
        for relative, text in FAKE_FILES.items():
            (self.checkout / relative).write_text(text, encoding="utf-8")
        (self.checkout / "game.sh").chmod(0o755)

    def tearDown(self):
        self.folder.cleanup()

    def test_run_reads_the_games_paths_from_the_callers_folder(self):
        caller = self.top / "elsewhere"
        caller.mkdir()
        (caller / "play").symlink_to(self.checkout / "run.sh")
        for script in (self.checkout / "run.sh", "../zilun/run.sh", "./play"):
            with self.subTest(script=str(script)):
                result = run([str(script), "--data", "save", "--assets", "my assets"], caller)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.splitlines()[-5:],
                                 [str(caller), "--data", "save", "--assets", "my assets"])

    def test_a_moved_checkout_is_configured_afresh_saying_so(self):
        first = run(["scripts/build.sh"], self.checkout)
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertNotIn("afresh", first.stdout)
        moved = self.top / "renamed"
        self.checkout.rename(moved)

        again = run(["scripts/build.sh"], moved)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn(f"{moved / 'build'} was configured in {self.checkout / 'build'}; "
                      "configuring it afresh", again.stdout)
        cache = (moved / "build/CMakeCache.txt").read_text(encoding="utf-8")
        self.assertIn(f"CMAKE_HOME_DIRECTORY:INTERNAL={moved}\n", cache)
        # Once configured in its new place, the folder is used as it is.
        third = run(["scripts/build.sh"], moved)
        self.assertEqual(third.returncode, 0, third.stderr)
        self.assertNotIn("afresh", third.stdout)


@unittest.skipUnless("ZILUN_BUILD_DIR" in os.environ, "needs the build folder (run by ctest)")
class DesktopEntryTest(unittest.TestCase):
    def test_each_edition_is_started_by_its_full_path_and_matched_by_its_window_class(self):
        with tempfile.TemporaryDirectory() as folder:
            prefix, stage = Path(folder) / "my games", Path(folder) / "stage"
            result = run(["cmake", "--install", os.environ["ZILUN_BUILD_DIR"], "--component",
                          "desktop", "--prefix", str(prefix)], SOURCE,
                         env=dict(os.environ, DESTDIR=str(stage)))
            self.assertEqual(result.returncode, 0, result.stderr)
            installed = stage / str(prefix).lstrip("/") / "share"
            entries = sorted((installed / "applications").iterdir())
            self.assertEqual(len(entries), 5)
            for entry in entries:
                edition = entry.name.split(".")[2]
                lines = entry.read_text(encoding="utf-8").splitlines()
                self.assertIn(f'Exec="{prefix}/bin/zilun" --edition {edition}', lines)
                self.assertIn(f"StartupWMClass=org.zilun.{edition}", lines)
                self.assertTrue((installed / f"icons/hicolor/512x512/apps/org.zilun.{edition}.png")
                                .is_file())


class MissingToolTest(unittest.TestCase):
    """./run.sh installs none of the developers' tools; their scripts say what to install."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.bin = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def path_without(self, commands):
        """A PATH of every command on this one but `commands`."""
        for folder in os.environ["PATH"].split(os.pathsep):
            if not os.path.isdir(folder):
                continue
            for name in os.listdir(folder):
                link = self.bin / name
                if name not in commands and not link.exists() and not link.is_symlink():
                    link.symlink_to(Path(folder) / name)
        return str(self.bin)

    def test_each_names_the_missing_package(self):
        cases = [
            (["scripts/format.sh", "--check"], ["clang-format"], "clang-format"),
            (["scripts/tidy.sh"], ["run-clang-tidy", "clang-tidy"], "clang-tidy"),
            (["scripts/fuzz.sh", "-t", "1"], ["clang++"], "clang"),
            ([sys.executable, "-B", "docs/images/take_shots.py"], ["convert"], "imagemagick"),
        ]
        for command, missing, package in cases:
            with self.subTest(command=command[0] if command[0] != sys.executable else command[2]):
                self.tearDown()
                self.setUp()
                environment = dict(os.environ, PATH=self.path_without(missing))
                result = run(command, SOURCE, env=environment)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{missing[0]} is missing: it comes with the Debian package "
                              f"{package}, which ./test.sh installs", result.stderr)
                self.assertNotIn("Traceback", result.stderr)


class TidyChangeTest(unittest.TestCase):
    """scripts/tidy.sh -c in a small repository of its own, with clang-tidy played by a stand-in
    that writes down the files it is given and finds one thing in the first."""

    STAND_IN = """#!/bin/sh
for argument in "$@"; do
    case $argument in -*) ;; *) echo "$argument" >> "$TIDY_FILES" ;; esac
done
echo "$TIDY_ROOT/src/game/one.cpp:1:1: warning: a finding [stand-in]"
"""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        # A name a regular expression would read otherwise.
        self.root = Path(self.folder.name) / "c++ (work)" / "zilun"
        for script in ("scripts/tidy.sh", "scripts/common.sh"):
            (self.root / script).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(SOURCE / script, self.root / script)
        (self.root / "build").mkdir()
        (self.root / "build/compile_commands.json").write_text("[]", encoding="utf-8")
        self.bin = Path(self.folder.name) / "bin"
        self.bin.mkdir()
        for name in ("run-clang-tidy", "clang-tidy"):
            (self.bin / name).write_text(self.STAND_IN, encoding="utf-8")
            (self.bin / name).chmod(0o755)
        self.git("init", "-q", "-b", "main")
        self.write("src/game/one.cpp", "int one;\n")
        self.write("src/game/two.cpp", "int two;\n")
        self.write("tests/support/fixture.cpp", "int fixture;\n")
        self.git("add", "-A")
        self.git("commit", "-qm", "base")

    def tearDown(self):
        self.folder.cleanup()

    def git(self, *arguments):
        run(["git", "-c", "user.name=t", "-c", "user.email=t@t", *arguments], self.root)

    def write(self, relative, text):
        (self.root / relative).parent.mkdir(parents=True, exist_ok=True)
        (self.root / relative).write_text(text, encoding="utf-8")

    def test_a_change_without_a_source_checks_nothing(self):
        self.git("checkout", "-qb", "work")
        self.write("docs/notes.md", "words\n")
        self.git("add", "-A")
        self.git("commit", "-qm", "work")
        environment = dict(os.environ, PATH=f"{self.bin}{os.pathsep}{os.environ['PATH']}",
                           TIDY_FILES=str(Path(self.folder.name) / "files"),
                           TIDY_ROOT=str(self.root))
        result = run(["scripts/tidy.sh", "-c", "main"], self.root, env=environment)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("tidy.sh: the change touches no C++ source", result.stdout)

    def test_a_change_is_checked_whole_and_its_findings_counted(self):
        self.git("checkout", "-qb", "work")
        # A header that no source includes comes before the sources in the list of the change.
        self.write("src/engine/alone.h", "#pragma once\n")
        self.write("src/game/one.cpp", "int one = 1;\n")
        self.write("src/game/two.cpp", "int two = 2;\n")
        self.git("add", "-A")
        self.git("commit", "-qm", "work")
        listed = Path(self.folder.name) / "files"
        environment = dict(os.environ, PATH=f"{self.bin}{os.pathsep}{os.environ['PATH']}",
                           TIDY_FILES=str(listed), TIDY_ROOT=str(self.root))
        result = run(["scripts/tidy.sh", "-c", "main"], self.root, env=environment)
        self.assertIn("tidy.sh: 2 sources", result.stdout, result.stderr)
        given = listed.read_text(encoding="utf-8")
        for source in ("game/one", "game/two"):
            self.assertIn(source, given)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("tidy.sh: 1 findings", result.stdout)


if __name__ == "__main__":
    unittest.main()
