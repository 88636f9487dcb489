"""The asset build, on small source trees made for each test."""

import contextlib
import io
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("ZILUN_SOURCE_DIR", Path(__file__).resolve().parents[2]))
sys.path.insert(0, str(SOURCE / "scripts"))
import build_assets  # noqa: E402

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><rect width="{w}" ' \
      'height="{h}" fill="#c00"/></svg>'


class BuildTestCase(unittest.TestCase):
    """A project tree of the test's own, its output folder and stand-in font files."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name) / "project"
        self.out = Path(self.folder.name) / "out"
        self.fonts = Path(self.folder.name) / "fonts"
        self.write("../fonts/lxgw/LXGWWenKai-Regular.ttf", "regular")
        self.write("../fonts/lxgw/LXGWWenKai-Medium.ttf", "medium")
        self.write("editions/_sets/.keep", "")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return path

    def build(self, check=False):
        """Runs the build; gives its status and what it printed on either stream. The trees
        here are not whole editions, so their content is checked only when asked for."""
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed), contextlib.redirect_stderr(printed):
            status = build_assets.main(["--root", str(self.root), "--out", str(self.out),
                                        "--fonts", str(self.fonts), "--jobs", "4"]
                                       + ([] if check else ["--no-check"]))
        return status, printed.getvalue()

    def built(self, relative):
        return (self.out / relative).read_text(encoding="utf-8")


class AssetBuildTest(BuildTestCase):
    def test_an_edition_overlays_its_sets_and_the_shared_files(self):
        self.write("resources/Common/Prefab/Home.xml", "shared home")
        self.write("resources/Common/Prefab/Shop.xml", "shared shop")
        self.write("resources/GameData/common/channel.json", "{}")
        self.write("editions/_sets/extra/GameRes/guanka/item_extra.json", "from the set")
        self.write("editions/_sets/extra/Common/Prefab/Shop.xml", "set shop")
        self.write("editions/idiom/edition.json", '{"include": ["extra"]}')
        self.write("editions/idiom/Common/Prefab/Home.xml", "idiom home")
        self.write("editions/kids/GameData/common/package.json", "kids")

        self.assertEqual(self.build()[0], 0)
        self.assertEqual(self.built("idiom/resources/Common/Prefab/Home.xml"), "idiom home")
        self.assertEqual(self.built("idiom/resources/Common/Prefab/Shop.xml"), "set shop")
        self.assertEqual(self.built("idiom/assets/GameRes/guanka/item_extra.json"), "from the set")
        self.assertEqual(self.built("kids/resources/Common/Prefab/Home.xml"), "shared home")
        self.assertEqual(self.built("kids/assets/GameData/common/channel.json"), "{}")
        self.assertFalse((self.out / "kids/assets/GameRes/guanka/item_extra.json").exists())
        self.assertFalse((self.out / "idiom/edition.json").exists())
        self.assertFalse((self.out / "_sets").exists())
        font = "resources/Common/Font/GameFont-{}.ttf"
        self.assertEqual(self.built("kids/" + font.format("Regular")), "regular")
        self.assertEqual(self.built("kids/" + font.format("Bold")), "medium")

    def test_outputs_are_readable_by_every_user_that_the_umask_allows(self):
        self.write("resources/Common/Prefab/Home.xml", "home")
        self.write("editions/idiom/GameData/common/package.json", "idiom")
        previous = os.umask(0o027)
        try:
            self.assertEqual(self.build()[0], 0)
        finally:
            os.umask(previous)
        mode = (self.out / "idiom/resources/Common/Prefab/Home.xml").stat().st_mode & 0o777
        self.assertEqual(mode, 0o640)

    def test_faults_name_the_file(self):
        cases = {
            "a file outside the stores": (
                {"resources/Notes/readme.txt": "x"}, "resources/Notes/readme.txt"),
            "a set that is not there": (
                {"editions/idiom/edition.json": '{"include": ["nowhere"]}'}, 'no set "nowhere"'),
            "a table row too short": (
                {"editions/idiom/GameRes/place/language/language.csv.d/a.csv":
                     "KEY,CN,EN\nSTR_A,甲,A\nSTR_B,乙\n"},
                "language.csv.d/a.csv:3: 2 columns, the header has 3"),
            "fragments with other headers": (
                {"resources/GameRes/language/language.csv.d/a.csv": "KEY,CN\nA,甲\n",
                 "editions/idiom/GameRes/language/language.csv.d/b.csv": "KEY,EN\nB,b\n"},
                "b.csv:1: the header KEY,EN differs"),
            "a database row too long": (
                {"editions/idiom/GameRes/Idiom.db.tsv": "id\ttitle\nA\tB\tC\n"},
                "Idiom.db.tsv:2: 3 columns, the header has 2"),
            "a picture that does not draw": (
                {"editions/idiom/GameRes/broken.svg": "<svg"}, "broken.svg: rsvg-convert failed"),
            "a sound recipe with no output": (
                {"editions/idiom/Common/Audio/click.sox": "-n synth 0.1 sine 440"},
                "click.sox: the recipe must name the output once"),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                self.write("editions/idiom/GameData/common/package.json", "{}")
                for relative, text in files.items():
                    self.write(relative, text)
                status, printed = self.build()
                self.assertEqual(status, 1)
                self.assertIn(expected, printed)

    def test_the_game_font_must_be_installed(self):
        (self.fonts / "lxgw/LXGWWenKai-Medium.ttf").unlink()
        self.write("editions/idiom/GameData/common/package.json", "{}")
        status, printed = self.build()
        self.assertEqual(status, 1)
        self.assertIn("fonts-lxgw-wenkai", printed)

    def test_table_fragments_join_under_one_header(self):
        self.write("resources/GameRes/language/language.csv.d/0-shared.csv",
                   "KEY,CN,EN\n# a comment\nSTR_A,甲,\"A, first\"\n")
        self.write("editions/_sets/extra/GameRes/language/language.csv.d/1-set.csv",
                   "\ufeffKEY,CN,EN\nSTR_B,乙,B\n\n")
        self.write("editions/idiom/edition.json", '{"include": ["extra"]}')
        self.write("editions/idiom/GameRes/language/language.csv.d/0-shared.csv",
                   "KEY,CN,EN\nSTR_A,甲甲,A\n")
        self.assertEqual(self.build()[0], 0)
        self.assertEqual(self.built("idiom/assets/GameRes/language/language.csv"),
                         "KEY,CN,EN\nSTR_A,甲甲,A\nSTR_B,乙,B\n")

    def test_a_database_is_made_from_its_table(self):
        self.write("editions/words/GameRes/Word_Game.db.tsv",
                   "#table TableWord\nid\ttitle\ttranslation\nACE\tace\tn. \"王牌\"\n"
                   "ACT\tact\tv. 行动\n")
        self.write("editions/words/GameRes/Plain.db.tsv", "key\tvalue\na\t1\n")
        self.assertEqual(self.build()[0], 0)
        with sqlite3.connect(self.out / "words/assets/GameRes/Word_Game.db") as db:
            rows = db.execute("SELECT id, title, translation FROM TableWord ORDER BY id").fetchall()
            self.assertEqual(rows, [("ACE", "ace", 'n. "王牌"'), ("ACT", "act", "v. 行动")])
            indexes = {row[0] for row in db.execute("SELECT name FROM sqlite_master "
                                                    "WHERE type = 'index'")}
            self.assertEqual(indexes, {"TableWord_id", "TableWord_title"})
        with sqlite3.connect(self.out / "words/assets/GameRes/Plain.db") as db:
            self.assertEqual(db.execute("SELECT * FROM Plain").fetchall(), [("a", "1")])

    def test_pictures_and_sounds_are_converted(self):
        self.write("resources/Common/UI/dot.svg", SVG.format(w=30, h=20))
        self.write("resources/Common/Audio/click.wav.sox",
                   "# a short beep\n-n -r 8000 -c 1 {out} synth 0.05 sine 880\n")
        self.write("resources/Common/Audio/tune.sox", "-n -r 8000 {out} synth 0.05 sine 440")
        self.write("editions/idiom/GameData/common/package.json", "{}")
        self.assertEqual(self.build()[0], 0)
        png = (self.out / "idiom/resources/Common/UI/dot.png").read_bytes()
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", png[16:24]), (30, 20))
        self.assertEqual((self.out / "idiom/resources/Common/Audio/click.wav").read_bytes()[:4],
                         b"RIFF")
        self.assertEqual((self.out / "idiom/resources/Common/Audio/tune.ogg").read_bytes()[:4],
                         b"OggS")

    def test_only_what_changed_is_made_again(self):
        picture = self.write("resources/Common/UI/dot.svg", SVG.format(w=4, h=4))
        table = self.write("editions/idiom/GameRes/a.csv.d/x.csv", "K\n1\n")
        gone = self.write("editions/idiom/GameRes/gone.json", "{}")
        self.assertEqual(self.build()[0], 0)
        status, printed = self.build()
        self.assertEqual((status, printed), (0, ""))

        os.utime(picture, ns=(1, 1))  # touched only: compared by contents
        self.assertEqual(self.build(), (0, ""))

        picture.write_text(SVG.format(w=8, h=4), encoding="utf-8")
        table.write_text("K\n2\n", encoding="utf-8")
        gone.unlink()
        status, printed = self.build()
        self.assertEqual(status, 0)
        self.assertIn("2 files made, 1 removed", printed)
        png = (self.out / "idiom/resources/Common/UI/dot.png").read_bytes()
        self.assertEqual(struct.unpack(">II", png[16:24]), (8, 4))
        self.assertEqual(self.built("idiom/assets/GameRes/a.csv"), "K\n2\n")
        self.assertFalse((self.out / "idiom/assets/GameRes/gone.json").exists())

        (self.out / "idiom/assets/GameRes/a.csv").unlink()
        self.assertIn("1 files made", self.build()[1])

    def test_a_failed_conversion_is_tried_again_next_run(self):
        picture = self.write("editions/idiom/GameRes/p.svg", "<svg")
        self.write("editions/idiom/GameRes/ok.json", "{}")
        self.assertEqual(self.build()[0], 1)
        picture.write_text(SVG.format(w=2, h=2), encoding="utf-8")
        status, printed = self.build()
        self.assertEqual(status, 0)
        self.assertIn("1 files made", printed)

    def test_the_next_run_clears_what_an_interrupted_one_left(self):
        self.write("resources/Common/UI/dot.svg", SVG.format(w=3, h=3))
        self.write("editions/idiom/GameData/common/package.json", "{}")
        self.assertEqual(self.build()[0], 0)
        folder = self.out / "idiom/resources/Common/UI"
        for name in (".goutputstream-5UEB13", ".part-k2j4.png"):
            (folder / name).write_bytes(b"half")
        self.assertEqual(self.build()[0], 0)
        self.assertEqual(sorted(path.name for path in folder.iterdir()), ["dot.png"])

    def test_the_depfile_lists_sources_and_folders(self):
        self.write("editions/idiom/GameRes/my file.json", "{}")
        depfile, stamp = self.out / "assets.d", self.out / ".built"
        with contextlib.redirect_stdout(io.StringIO()):
            build_assets.main(["--root", str(self.root), "--out", str(self.out), "--fonts",
                               str(self.fonts), "--depfile", str(depfile), "--stamp", str(stamp),
                               "--no-check"])
        text = depfile.read_text(encoding="utf-8")
        self.assertTrue(text.startswith(str(stamp).replace(" ", "\\ ") + ":"))
        self.assertIn("GameRes/my\\ file.json", text)
        self.assertIn(str(self.root / "editions" / "idiom" / "GameRes") + " \\", text)
        self.assertTrue(stamp.exists())


GAME_FONTS = Path("/usr/share/fonts/truetype/lxgw-wenkai")

# The least that makes a whole edition: its configuration, strings, icon, and one place of one
# picture idiom with its dictionary row.
WHOLE_EDITION = {
    "ConfigData/config/config_common.json":
        '{"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": "Idiom", "SHARE_APP_URL": ""}',
    "ConfigData/config/config_android.json": '{"APPID": {}, "SHARE": {"platform": []}}',
    "ConfigData/config/config_android_hd.json": '{"APPID": {}, "SHARE": {"platform": []}}',
    "ConfigData/language/language.csv":
        "KEY,CN,EN\nAPP_NAME,成语,Idioms\nAPP_NAME_HD,成语,Idioms\nSTR_PLACE_p1,初学,First\n",
    "App/UI/Home/Logo.svg": SVG.format(w=8, h=8),
    "GameRes/place/place_list.json":
        '{"places": [{"id": "p1", "game": "Image", "gameId": "Idiom", "language": "idiom"}]}',
    "GameRes/place/image/p1.svg": SVG.format(w=8, h=8),
    "GameRes/language/idiom.csv": "KEY,CN,EN\nSTR_HINT,提示,Hint\n",
    "GameRes/guanka/item_p1.json": '{"items": [{"id": "画蛇添足"}]}',
    "GameRes/image/p1/画蛇添足.svg": SVG.format(w=8, h=8),
    "GameRes/Idiom.db.tsv": "#table TableIdiom\nid\ttitle\tpronunciation\ttranslation\n"
                            "画蛇添足\t画蛇添足\thuà shé tiān zú\t多此一举\n",
}


@unittest.skipUnless((GAME_FONTS / "LXGWWenKai-Regular.ttf").exists(), "needs fonts-lxgw-wenkai")
class ContentCheckTest(BuildTestCase):
    """The build checks each changed edition's content before it packs anything."""

    def setUp(self):
        super().setUp()
        # The check reads which characters the font holds, so it needs the real one.
        (self.fonts / "lxgw/LXGWWenKai-Medium.ttf").unlink()
        for face in ("Regular", "Bold"):
            font = self.fonts / f"lxgw/LXGWWenKai-{face}.ttf"
            font.unlink(missing_ok=True)
            font.symlink_to(GAME_FONTS / font.name)
        for relative, text in WHOLE_EDITION.items():
            self.write("editions/idiom/" + relative, text)

    def test_a_level_without_its_picture_row_or_string_fails_the_build_naming_it(self):
        self.assertEqual(self.build(check=True)[0], 0)
        level = "idiom/p1 level 1 (画蛇添足) in editions/idiom/GameRes/guanka/item_p1.json"
        cases = {
            "a missing picture": (
                lambda: (self.root / "editions/idiom/GameRes/image/p1/画蛇添足.svg").unlink(),
                f"{level}: no picture GameRes/image/p1/画蛇添足.svg"),
            "a missing dictionary row": (
                lambda: self.write("editions/idiom/GameRes/Idiom.db.tsv", "#table TableIdiom\n"
                                   "id\ttitle\tpronunciation\ttranslation\n"),
                f"{level}: no row in the idiom dictionary"),
            "a missing string": (
                lambda: self.write("editions/idiom/ConfigData/language/language.csv",
                                   "KEY,CN,EN\nAPP_NAME,成语,Idioms\nAPP_NAME_HD,成语,Idioms\n"),
                "idiom/p1: no CN text for STR_PLACE_p1"),
        }
        for name, (fault, expected) in cases.items():
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                fault()
                status, printed = self.build(check=True)
                self.assertEqual(status, 1)
                self.assertIn(f"build_assets: {expected}", printed)
                self.assertFalse(self.out.exists(), "nothing is packed")

    def test_only_editions_that_changed_are_checked_again(self):
        for relative, text in WHOLE_EDITION.items():
            self.write("editions/riddle/" + relative, text)
        checked = []
        original = build_assets.check_editions.check_editions

        def recording(root, editions, **kwargs):
            checked.append(editions)
            return original(root, editions, **kwargs)

        build_assets.check_editions.check_editions = recording
        try:
            self.assertEqual(self.build(check=True)[0], 0)
            self.assertEqual(self.build(check=True), (0, ""))
            self.write("editions/riddle/GameRes/language/idiom.csv",
                       "KEY,CN,EN\nSTR_HINT,提示,Tip\n")
            self.assertEqual(self.build(check=True)[0], 0)
        finally:
            build_assets.check_editions.check_editions = original
        self.assertEqual(checked, [["idiom", "riddle"], ["riddle"]])


class ShippedMusicTest(unittest.TestCase):
    """The background music as the build makes it from its recipe, decoded again."""

    RATE = 44100

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        out = Path(cls.folder.name) / "Bg.ogg"
        build_assets.convert_sox((SOURCE / "resources/AppCommon/Audio/Bg.ogg.sox",), out,
                                 build_assets.Settings())
        raw = subprocess.run(["sox", str(out), "-t", "s16", "-r", str(cls.RATE), "-c", "1", "-"],
                             capture_output=True, check=True).stdout
        cls.samples = struct.unpack(f"<{len(raw) // 2}h", raw)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def peak(self, samples):
        return max(abs(value) for value in samples) / 32768

    def test_it_is_a_tune_long_enough_to_loop(self):
        self.assertGreater(len(self.samples) / self.RATE, 20)
        # Something sounds in every quarter of the clip.
        quarter = len(self.samples) // 4
        for i in range(4):
            self.assertGreater(self.peak(self.samples[i * quarter:(i + 1) * quarter]), 0.01, i)

    def test_it_joins_its_own_start_without_a_click(self):
        # Played again from the start, the last samples run into the first ones: both lie in
        # silence (below -60 dB), so the join has no step.
        edge = self.RATE // 100
        self.assertLess(self.peak(self.samples[-edge:]), 0.001)
        self.assertLess(self.peak(self.samples[:edge]), 0.001)
        self.assertLess(abs(self.samples[-1] - self.samples[0]) / 32768, 0.001)

    def test_it_sits_under_the_effects(self):
        peak = self.peak(self.samples)
        self.assertGreater(peak, 0.05)
        self.assertLess(peak, 0.2)


if __name__ == "__main__":
    unittest.main()
