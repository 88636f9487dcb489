"""The content check, on one small edition made for each test."""

import json
import os
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("ZILUN_SOURCE_DIR", Path(__file__).resolve().parents[2]))
sys.path.insert(0, str(SOURCE / "scripts"))
import check_editions  # noqa: E402
from build_assets_test import SVG, WHOLE_EDITION  # noqa: E402


class EveryCharacter:
    """A font that holds every character, so that these tests need no font installed."""

    def __contains__(self, point):
        return True


RIDDLE_PLACE = {"id": "r1", "game": "Text", "gameId": "Riddle", "language": "riddle"}
RIDDLE_FILES = {
    "GameRes/place/image/r1.svg": SVG.format(w=8, h=8),
    "GameRes/language/riddle.csv": "KEY,CN,EN\nSTR_HINT,提示,Hint\n",
    "GameRes/guanka/item_r1.json":
        '{"items": [{"id": "r1a", "head": "千条线，万条线", "end": "下雨", "tips": "", "type": "打一自然现象"}]}',
}


class CheckEditionsTest(unittest.TestCase):
    """An idiom edition of one picture place, p1, which the check passes as it stands."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        for relative, text in WHOLE_EDITION.items():
            self.write(relative, text)
        (self.root / "editions" / "_sets").mkdir()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, relative, text):
        path = self.root / "editions" / "idiom" / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def places(self, *places):
        self.write("GameRes/place/place_list.json", json.dumps({"places": list(places)}))

    def add_riddle_place(self, **changes):
        """A second place, r1, of one riddle; `changes` replace keys of its place entry."""
        for relative, text in RIDDLE_FILES.items():
            self.write(relative, text)
        self.write("ConfigData/language/language.csv",
                   WHOLE_EDITION["ConfigData/language/language.csv"] + "STR_PLACE_r1,谜语,Riddles\n")
        place = {k: v for k, v in {**RIDDLE_PLACE, **changes}.items() if v is not None}
        self.places(json.loads(WHOLE_EDITION["GameRes/place/place_list.json"])["places"][0], place)

    def check(self):
        return check_editions.check_editions(self.root, ["idiom"], charset=EveryCharacter())

    def test_the_fixture_passes(self):
        self.assertEqual(self.check(), [])
        self.add_riddle_place()
        self.assertEqual(self.check(), [])

    def test_a_place_the_game_would_open_with_an_empty_wheel_is_named(self):
        cases = {
            "a misspelt key": (dict(gameId=None, gameid="Riddle"),
                               ["idiom/r1: the place key gameid is not one the game reads "
                                "(did you mean gameId?)",
                                "idiom/r1: the place has no gameId"]),
            "an unknown game id": (dict(gameId="Ridle"),
                                   ["idiom/r1: the gameId Ridle is not one the game knows "
                                    "(did you mean Riddle?)"]),
            "an unknown game type": (dict(game="Txt"),
                                     ["idiom/r1: the game Txt is not one the game knows (did you mean Text?)"]),
            "an unknown place type": (dict(type="locked"),
                                      ["idiom/r1: the type locked is not one the game knows "
                                       "(did you mean lock?)"]),
        }
        for name, (changes, expected) in cases.items():
            with self.subTest(name):
                self.add_riddle_place(**changes)
                problems = self.check()
                for line in expected:
                    self.assertIn(line, problems)

    def test_an_entry_that_is_not_an_object_is_named_by_its_index(self):
        self.add_riddle_place()
        self.write("GameRes/guanka/item_r1.json", json.dumps({"items": [
            {"id": "r1a", "head": "千条线，万条线", "end": "雨水", "tips": "", "type": ""}, "x", 3]}))
        problems = self.check()
        self.assertIn("idiom/r1: items[1] is not an object", problems)
        self.assertIn("idiom/r1: items[2] is not an object", problems)
        self.places("a", {"id": "p1", "game": "Image", "gameId": "Idiom", "language": "idiom"})
        self.assertIn("idiom: places[0] is not an object", self.check())
        # A place list that is itself a list holds no place the game can read.
        self.write("GameRes/place/place_list.json", json.dumps([{"id": "p1"}]))
        self.assertEqual(self.check(), ["idiom: the place list holds no place"])

    def test_broken_json_names_its_file_and_line_and_the_rest_is_still_checked(self):
        self.add_riddle_place()
        self.write("GameRes/guanka/item_p1.json", '{"items": [\n  {"id": "画蛇添足"},\n]}')
        (self.root / "editions/idiom/GameRes/place/image/r1.svg").unlink()
        problems = self.check()
        self.assertIn("editions/idiom/GameRes/guanka/item_p1.json:3:1: not valid JSON: "
                      "Expecting value", problems)
        self.assertIn("idiom/r1: no place picture GameRes/place/image/r1.svg", problems)
        self.assertFalse([p for p in problems if "cannot be read" in p], problems)

        self.write("GameRes/language/riddle.csv", "KEY,CN,EN\n下雨,下雨,下雨\n下雨,下雨,下雨\n")
        problems = self.check()
        self.assertEqual([p for p in problems if "twice" in p],
                         [f"idiom: {self.root}/editions/idiom/GameRes/language/riddle.csv: key 下雨 twice"])
        self.assertIn("idiom/r1: no place picture GameRes/place/image/r1.svg", problems)

        self.write("GameRes/place/place_list.json", '{"places": [\n  {"id": "p1"\n]}')
        self.assertEqual(self.check()[-1], "editions/idiom/GameRes/place/place_list.json:3:1: "
                                           "not valid JSON: Expecting ',' delimiter")

    def test_a_connect_place_is_checked_by_what_the_game_reads(self):
        # Under the word-game key a Connect place reads its chapter unless its item file is a
        # crossword.
        self.write("ConfigData/config/config_common.json", json.dumps(
            {"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": "ZezeRazizez", "SHARE_APP_URL": ""}))
        self.places({"id": "p1", "game": "WordList", "gameId": "Connect", "language": "idiom"})
        self.write("GameRes/guanka/item_p1.json", '{"items": [')
        self.write("GameRes/guanka/Chapter_1.txt", '{"levels": [{"l": "A|C|T", "r": "ACT|CAT", "e": ""}]}')
        self.write("GameRes/Word_ZezeRazizez.db.tsv",
                   "#table TableWord\nid\ttitle\ttranslation\tchange\nACT\tact\t行动\tacts\n")
        problems = self.check()
        self.assertIn("idiom/p1 level 1 (ACT|CAT) in editions/idiom/GameRes/guanka/Chapter_1.txt: "
                      "no row for CAT in the word dictionary", problems)
        self.assertIn("editions/idiom/GameRes/guanka/item_p1.json:1:12: not valid JSON: "
                      "Expecting value", problems)

    def test_a_riddle_without_its_answer_says_so(self):
        self.add_riddle_place()
        self.write("GameRes/guanka/item_r1.json",
                   '{"items": [{"id": "r1a", "head": "千条线，万条线", "tips": "", "type": ""}]}')
        problems = self.check()
        self.assertIn("idiom/r1 level 1 (r1a) in editions/idiom/GameRes/guanka/item_r1.json: "
                      "a riddle needs the text end", problems)
        self.assertFalse([p for p in problems if "None" in p], problems)

    def test_a_word_is_drawn_as_the_wheel_reads_a_path(self):
        # The game's own test holds the same table: the two must agree on every row.
        act = ["A", "C", "T"]
        cases = [
            ("CAT", act, True),
            ("cat", act, True),    # case does not matter
            ("ACTA", act, False),  # the path never holds more entries than there are letters
            ("ACTA", ["A", "C", "T", "E"], True),  # a letter may come back, two others between
            ("ACA", ["A", "C", "T", "E"], False),  # going back to A takes C off the path
            ("AA", ["A"], False),                  # crossing a letter twice in a row adds it once
            ("AA", ["A", "A"], True),
            ("THE", ["E", "TH"], True),
            ("DOG", act, False),
            ("", act, False),
            ("A", [], False),
        ]
        for word, letters, drawn in cases:
            with self.subTest(word=word, letters=letters):
                self.assertEqual(check_editions.can_be_drawn(word, letters), drawn)
        # Many equal letters: the search must not try every order.
        self.assertFalse(check_editions.can_be_drawn("A" * 30 + "B", ["A"] * 30))

    def word_places(self, chapter, crossword):
        """The edition made a word game of a chapter place, p1, and a crossword place, cw."""
        self.write("ConfigData/config/config_common.json", json.dumps(
            {"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": "ZezeRazizez", "SHARE_APP_URL": ""}))
        self.write("ConfigData/language/language.csv",
                   WHOLE_EDITION["ConfigData/language/language.csv"] + "STR_PLACE_cw,填字,Crossword\n")
        self.write("GameRes/place/image/cw.svg", SVG.format(w=8, h=8))
        self.places({"id": "p1", "game": "WordList", "gameId": "ZezeRazizez", "language": "idiom"},
                    {"id": "cw", "game": "Connect", "gameId": "Connect", "language": "idiom"})
        self.write("GameRes/guanka/Chapter_1.txt", json.dumps({"levels": chapter}))
        self.write("GameRes/guanka/item_cw.json", json.dumps([{"data": crossword}]))
        rows = "".join(f"{w}\t{w.lower()}\t词\t{w.lower()}s\n" for w in ["ACT", "CAT", "CATS", "LAMP", "PALM", "MAP", "TENT", "THE"])
        self.write("GameRes/Word_ZezeRazizez.db.tsv", "#table TableWord\nid\ttitle\ttranslation\tchange\n" + rows)

    def test_a_level_that_can_never_be_won_is_named_with_its_file(self):
        chapter = {"l": "A|C|T", "r": "ACT|CAT", "e": ""}
        board = [["P", "", "", "M"], ["A", "", "", "A"], ["L", "A", "M", "P"], ["M", "", "", ""]]
        crossword = {"letters": ["A", "L", "M", "P"], "board": board}
        self.word_places([chapter], crossword)
        self.assertEqual(self.check(), [])
        # A letter may be crossed again, and a tile may hold more than one.
        self.word_places([chapter, {"l": "T|E|N|S", "r": "TENT", "e": ""},
                          {"l": "TH|E|C", "r": "THE", "e": ""}], crossword)
        self.assertEqual(self.check(), [])
        in_chapter = "idiom/p1 level 1 ({}) in editions/idiom/GameRes/guanka/Chapter_1.txt: {}"
        in_crossword = "idiom/cw level 1 ({}) in editions/idiom/GameRes/guanka/item_cw.json: {}"
        twice = "ACT is listed twice: the game opens the first each time, so the level is never won"
        cases = {
            "a word twice": (
                {**chapter, "r": "ACT|ACT"}, crossword,
                in_chapter.format("ACT|ACT", twice)),
            "a word longer than the wheel": (
                {**chapter, "r": "ACT|CATS"}, crossword,
                in_chapter.format("ACT|CATS", "CATS cannot be drawn on the letters ACT")),
            "a crossword without a word": (
                chapter, {**crossword, "board": [["", ""], ["", ""]]},
                in_crossword.format("", "the crossword has no word: the level has nothing to find")),
            "letters that lack the board's": (
                chapter, {**crossword, "letters": ["A", "L", "M", "X"]},
                in_crossword.format("LAMP/PALM/MAP", "LAMP cannot be drawn on the letters ALMX")),
        }
        for name, (level, board, expected) in cases.items():
            with self.subTest(name):
                self.word_places([level], board)
                self.assertIn(expected, self.check())

        self.tearDown()
        self.setUp()
        self.add_riddle_place()
        self.write("GameRes/guanka/item_r1.json",
                   '{"items": [{"id": "r1a", "head": " ", "end": "下雨", "tips": "", "type": ""}]}')
        self.assertEqual(self.check(), [
            "idiom/r1 level 1 (r1a) in editions/idiom/GameRes/guanka/item_r1.json: the riddle or "
            "saying has an empty head: the board would show nothing to solve"])

    def test_the_game_screen_a_place_names_is_one_template_for_every_place(self):
        template = "AppCommon/Prefab/Game/UIGameOwn"
        place = json.loads(WHOLE_EDITION["GameRes/place/place_list.json"])["places"][0]
        self.places({**place, "prefab": template})
        self.assertEqual(self.check(), [
            f"idiom/p1: the prefab {template} names no view template ({template}.xml); the game "
            "opens its usual game screen instead"])
        (self.root / f"resources/{template}.xml").parent.mkdir(parents=True)
        (self.root / f"resources/{template}.xml").write_text("<Object/>", encoding="utf-8")
        self.assertEqual(self.check(), [])
        # The game keeps the last place's value, so a place without one takes the template away.
        self.add_riddle_place()
        self.places({**place, "prefab": template}, RIDDLE_PLACE)
        self.assertEqual(self.check(), [
            f"idiom: the places' prefab values differ ({template} at p1; none at r1); the game "
            "keeps the last place's, none, for every place"])


if __name__ == "__main__":
    unittest.main()
