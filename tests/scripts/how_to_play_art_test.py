"""Each edition's how-to-play picture shows a sample wheel of the kind that the edition plays."""

import json
import os
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SOURCE = Path(os.environ.get("ZILUN_SOURCE_DIR", Path(__file__).resolve().parents[2]))
GUIDE = Path("AppCommon/UI/HowToPlay/guide_wheel.svg")
SVG_TEXT = "{http://www.w3.org/2000/svg}text"


def guide_of(edition: str) -> Path:
    """The picture the edition packs: its own where it has one, else the shared one."""
    own = SOURCE / "editions" / edition / GUIDE
    return own if own.is_file() else SOURCE / "resources" / GUIDE


def sample_letters(picture: Path) -> list[str]:
    root = ElementTree.parse(picture).getroot()
    return [text.text.strip() for text in root.iter(SVG_TEXT) if text.text and text.text.strip()]


def chapter_letters(edition: str) -> set[str]:
    """Every letter that a wheel of the edition's chapters holds."""
    letters = set()
    for chapter in (SOURCE / "editions" / edition / "GameRes" / "guanka").glob("Chapter_*.txt"):
        for level in json.loads(chapter.read_text(encoding="utf-8"))["levels"]:
            letters.update(level["l"].split("|"))
    return letters


def is_chinese(letter: str) -> bool:
    return len(letter) == 1 and "\u4e00" <= letter <= "\u9fff"


class HowToPlayArtTest(unittest.TestCase):
    def test_the_words_edition_shows_letters_its_chapters_use(self):
        letters = sample_letters(guide_of("words"))
        self.assertTrue(letters)
        self.assertLessEqual(set(letters), chapter_letters("words"), letters)

    def test_the_chinese_editions_show_characters(self):
        for edition in ("idiom", "poem", "riddle", "kids"):
            with self.subTest(edition=edition):
                letters = sample_letters(guide_of(edition))
                self.assertTrue(letters)
                self.assertTrue(all(is_chinese(letter) for letter in letters), letters)


if __name__ == "__main__":
    unittest.main()
