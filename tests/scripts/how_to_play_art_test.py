"""Each edition's how-to-play page shows a sample wheel of the kind that the edition plays, in
each language: the page writes the sample's letters from the string tables."""

import csv
import json
import os
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("ZILUN_SOURCE_DIR", Path(__file__).resolve().parents[2]))
SAMPLE_KEYS = ("STRING_HOWTOPLAY_LETTER0", "STRING_HOWTOPLAY_LETTER1", "STRING_HOWTOPLAY_LETTER2")


def read_rows(path: Path) -> list[dict[str, str]]:
    lines = [line for line in path.read_text(encoding="utf-8").splitlines()
             if not line.startswith("#")]
    return list(csv.DictReader(lines))


def text_of(edition: str, key: str, column: str) -> str:
    """The text the game shows for `key`: the edition's main table before the shared tables."""
    for folder in (SOURCE / "editions" / edition / "ConfigData", SOURCE / "resources" / "ConfigData",
                   SOURCE / "editions" / edition / "ConfigDataCommon",
                   SOURCE / "resources" / "ConfigDataCommon"):
        for table in sorted((folder / "language" / "language.csv.d").glob("*.csv")):
            for row in read_rows(table):
                if row["KEY"] == key:
                    return row[column]
    raise AssertionError(f"{edition}: no {key}")


def sample(edition: str, column: str) -> list[str]:
    return [text_of(edition, key, column) for key in SAMPLE_KEYS]


def chapter_letters(edition: str) -> set[str]:
    """Every letter that a wheel of the edition's chapters holds."""
    letters = set()
    for chapter in (SOURCE / "editions" / edition / "GameRes" / "guanka").glob("Chapter_*.txt"):
        for level in json.loads(chapter.read_text(encoding="utf-8"))["levels"]:
            letters.update(level["l"].split("|"))
    return letters


def name_letters(edition: str, table: str, column: str) -> set[str]:
    """Every character of the names that the edition's wheel spells in that language."""
    path = SOURCE / "editions" / edition / "GameRes" / "language" / table
    return {letter for row in read_rows(path) for letter in row[column]}


def is_chinese(letter: str) -> bool:
    return len(letter) == 1 and "\u4e00" <= letter <= "\u9fff"


class HowToPlayArtTest(unittest.TestCase):
    def test_the_words_edition_shows_letters_its_chapters_use(self):
        letters = chapter_letters("words")
        for column in ("CN", "EN"):
            with self.subTest(column=column):
                self.assertLessEqual(set(sample("words", column)), letters)

    def test_the_childrens_edition_shows_the_letters_of_its_names_in_each_language(self):
        for column in ("CN", "EN"):
            with self.subTest(column=column):
                self.assertLessEqual(set(sample("kids", column)),
                                     name_letters("kids", "kids.csv", column))

    def test_the_other_editions_show_characters(self):
        for edition in ("idiom", "poem", "riddle"):
            for column in ("CN", "EN"):
                with self.subTest(edition=edition, column=column):
                    letters = sample(edition, column)
                    self.assertTrue(all(is_chinese(letter) for letter in letters), letters)


if __name__ == "__main__":
    unittest.main()
