"""The random player and the kill test must see each fault that a stand-in game commits."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPTS = HERE.parent.parent / "scripts"
FAKE = HERE / "fake_drive.py"


def run(script, fault, *extra):
    env = dict(os.environ, ZILUN_FAKE_FAULT=fault)
    with tempfile.TemporaryDirectory() as data:
        return subprocess.run(
            [sys.executable, "-B", str(SCRIPTS / script), "--binary", str(FAKE), "--data", data,
             "--seed", "3", *extra],
            env=env, capture_output=True, text=True, timeout=300)


class MonkeyTest(unittest.TestCase):
    def test_each_fault_fails_the_run_and_names_its_kind(self):
        cases = [("handler-error", "handler-error"), ("coins", "coins"),
                 ("progress", "progress"), ("sanitizer", "sanitizer"), ("stuck", "stuck")]
        for fault, kind in cases:
            with self.subTest(fault=fault):
                result = run("monkey.py", fault, "--edition", "idiom", "--actions", "400")
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(f"seed 3: {kind}", result.stdout)
                self.assertIn("last commands:", result.stdout)

    def test_a_sound_game_passes_every_edition(self):
        result = run("monkey.py", "", "--actions", "200")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.count(" 200 actions"), 5, result.stdout)


class KillTest(unittest.TestCase):
    def test_keys_kept_only_in_memory_are_found_lost(self):
        result = run("kill_test.py", "forget", "--kills", "6", "--most", "0.3")
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("KEY_GAME_LEVEL_PLACE_FINISH0", result.stdout)

    def test_keys_written_at_once_survive(self):
        result = run("kill_test.py", "", "--kills", "6", "--most", "0.3")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
