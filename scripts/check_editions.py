#!/usr/bin/env python3
"""Checks the sources of every edition before the asset build packs them.

An edition is seen as the build lays it out: the shared resources/ first, then the sets its
edition.json includes, then the edition's own folder, each file by its store-relative path. A
picture may be written as SVG or PNG, a string table may be split into fragments under
"<table>.csv.d/", and a packed database is written as "<name>.db.tsv".

Every problem is one line that names the edition, the place, the level and its file, so an author
can go straight to the file; a JSON file that does not parse is named with its line and column,
and the rest is still checked. Used two ways:

    python3 scripts/check_editions.py [--root DIR] [--font FILE] [EDITION ...]
        prints the problems and exits 1 when there are any;

    from check_editions import check_editions
    problems = check_editions(root, ["idiom"])   # a list of strings, empty when all is well
"""

import argparse
import csv
import difflib
import io
import json
import os
import struct
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree
from pathlib import Path

EDITIONS = ["idiom", "riddle", "poem", "words", "kids"]
MAX_LETTERS = 8
# The marks the level parsers strip from poem lines; they must never be part of an answer.
PUNCTUATION = set("。？！，、；：") | set("“”‘’《》（）「」…—·.,;:!?'\"()[]- ")
LANGUAGES = ["CN", "EN"]
POEM_KEYS = ["title", "author", "year", "style", "album", "url", "intro", "translation", "appreciation"]
PICTURE_SUFFIXES = [".png", ".svg", ".jpg"]
# What the game reads of a place, and the values it acts on. A place of another game id gets no
# letters and no answers; one of another game type gets no board.
PLACE_KEYS = ["id", "game", "game_type", "gameId", "type", "title", "language", "prefab"]
GAME_IDS = ["Idiom", "Riddle", "Xiehouyu", "Poem", "ZezeRazizez", "Connect"]
GAME_TYPES = ["Image", "ImageText", "Text", "Poem", "WordList", "Connect"]
PLACE_TYPES = ["none", "video", "lock"]


class BrokenJson(ValueError):
    """A JSON file that does not parse; its message names the file, line and column."""


def load_json(path, root):
    try:
        return json.loads(Path(path).read_text(encoding="utf-8"))
    except json.JSONDecodeError as err:
        try:
            shown = Path(path).relative_to(root).as_posix()
        except ValueError:
            shown = str(path)
        raise BrokenJson(f"{shown}:{err.lineno}:{err.colno}: not valid JSON: {err.msg}") from None


def unknown(value, known):
    """Why `value` is not one of `known`: the nearest known one, or all of them."""
    near = difflib.get_close_matches(value, known, n=1, cutoff=0.6)
    return f"did you mean {near[0]}?" if near else "the game knows " + ", ".join(known)


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, where, text):
        self.lines.append(f"{where}: {text}")


# ----------------------------------------------------------------------------------------------
# The overlaid file tree of one edition


class Edition:
    """One edition's files by store-relative path, the edition's own winning over shared ones."""

    def __init__(self, root, name):
        self.root = Path(root)
        self.name = name
        self.files = {}  # store-relative path -> source file
        self.fragments = {}  # table path -> {fragment name: file}; a later layer's fragment replaces
        self.includes = []
        layers = [self.root / "resources"]
        folder = self.root / "editions" / name
        manifest = folder / "edition.json"
        if manifest.exists():
            self.includes = load_json(manifest, self.root).get("include", [])
            layers += [self.root / "editions" / "_sets" / s for s in self.includes]
        layers.append(folder)
        self.layers = layers
        for layer in layers:
            if not layer.is_dir():
                continue
            for dirpath, dirs, names in os.walk(layer):
                dirs[:] = [d for d in dirs if not d.startswith(".")]
                for n in sorted(names):
                    path = Path(dirpath) / n
                    rel = path.relative_to(layer).as_posix()
                    parent = Path(rel).parent.as_posix()
                    if n.startswith(".") or rel == "edition.json":
                        continue
                    if parent.endswith(".csv.d"):
                        self.fragments.setdefault(parent[: -len(".d")], {})[n] = path
                    else:
                        self.files[rel] = path

    def has(self, rel):
        return rel in self.files or rel in self.fragments

    def source(self, rel):
        """The file an author edits for a store path, relative to the project folder."""
        src = self.files.get(rel)
        if src is None:
            return rel
        try:
            return src.relative_to(self.root).as_posix()
        except ValueError:
            return str(src)

    def picture(self, rel):
        """The source of a packed picture path (".png" in the game), whatever it is drawn in."""
        stem = rel.rsplit(".", 1)[0]
        for suffix in PICTURE_SUFFIXES:
            if stem + suffix in self.files:
                return self.files[stem + suffix]
        return None

    def text(self, rel):
        return self.files[rel].read_text(encoding="utf-8")

    def json(self, rel):
        """The parsed file; one that does not parse raises BrokenJson."""
        return load_json(self.files[rel], self.root)

    def table(self, rel):
        """A string table as {key: {code: text}}, merging its fragments; None when absent."""
        parts = self.fragments.get(rel, {})
        if rel in self.files and parts:
            raise ValueError(f"{self.files[rel]}: both this table and fragments of it in {rel}.d")
        sources = [self.files[rel]] if rel in self.files else [parts[n] for n in sorted(parts)]
        if not sources:
            return None
        rows, origin = {}, {}
        for src in sources:
            for key, texts in read_csv_table(src).items():
                if key in origin:
                    # The packed table would hold the key twice, which stops its reading.
                    raise ValueError(f"{src}: key {key} is also in {origin[key]}")
                origin[key] = src
                rows[key] = texts
        return rows

    def database(self, rel):
        """A packed database written as "<rel>.tsv": (table name, list of row dicts)."""
        src = self.files.get(rel + ".tsv")
        if src is None:
            return None, None
        return read_tsv(src)


def read_csv_table(path):
    lines = [l for l in path.read_text(encoding="utf-8").splitlines() if not l.startswith("#")]
    reader = csv.reader(io.StringIO("\n".join(lines)))
    header = next(reader, None)
    if not header or header[0] != "KEY":
        raise ValueError(f"{path}: the first row must begin with KEY")
    rows = {}
    for record in reader:
        if not record:
            continue
        key = record[0]
        if key in rows:
            raise ValueError(f"{path}: key {key} twice")
        rows[key] = {code: (record[i] if i < len(record) else "") for i, code in enumerate(header) if i}
    return rows


def read_tsv(path):
    table = None
    lines = path.read_text(encoding="utf-8").splitlines()
    if lines and lines[0].startswith("#table "):
        table = lines.pop(0).split(None, 1)[1].strip()
    header = lines[0].split("\t")
    rows = []
    for n, line in enumerate(lines[1:], start=3 if table else 2):
        cells = line.split("\t")
        if len(cells) != len(header):
            raise ValueError(f"{path}:{n}: {len(cells)} cells where the header has {len(header)}")
        rows.append(dict(zip(header, cells)))
    return table, rows


# ----------------------------------------------------------------------------------------------
# The font


FONT_FILES = ["/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
              "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"]


def font_cmap(path):
    """The code points a TrueType font maps to glyphs, from its Unicode cmap subtable."""
    data = Path(path).read_bytes()
    num_tables = struct.unpack_from(">H", data, 4)[0]
    cmap = None
    for i in range(num_tables):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        if tag == b"cmap":
            cmap = offset
    if cmap is None:
        raise ValueError(f"{path}: no cmap table")
    best = None
    for i in range(struct.unpack_from(">H", data, cmap + 2)[0]):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        fmt = struct.unpack_from(">H", data, cmap + offset)[0]
        if platform in (0, 3) and fmt in (4, 12) and (best is None or fmt > best[0]):
            best = (fmt, cmap + offset)
    if best is None:
        raise ValueError(f"{path}: no Unicode cmap subtable")
    fmt, at = best
    points = set()
    if fmt == 12:
        for g in range(struct.unpack_from(">I", data, at + 12)[0]):
            lo, hi, _ = struct.unpack_from(">III", data, at + 16 + 12 * g)
            points.update(range(lo, hi + 1))
        return points
    segs = struct.unpack_from(">H", data, at + 6)[0] // 2
    ends = struct.unpack_from(f">{segs}H", data, at + 14)
    starts = struct.unpack_from(f">{segs}H", data, at + 16 + 2 * segs)
    deltas = struct.unpack_from(f">{segs}h", data, at + 16 + 4 * segs)
    range_at = at + 16 + 6 * segs
    ranges = struct.unpack_from(f">{segs}H", data, range_at)
    for k in range(segs):
        for c in range(starts[k], ends[k] + 1):
            if c == 0xFFFF:
                continue
            if ranges[k] == 0:
                glyph = (c + deltas[k]) & 0xFFFF
            else:
                pos = range_at + 2 * k + ranges[k] + 2 * (c - starts[k])
                glyph = struct.unpack_from(">H", data, pos)[0]
                glyph = (glyph + deltas[k]) & 0xFFFF if glyph else 0
            if glyph:
                points.add(c)
    return points


def font_charset(font_files=None):
    """The code points that every face of the game font holds."""
    files = font_files or [f for f in FONT_FILES if Path(f).exists()]
    if not files:
        raise RuntimeError("the game font (fonts-lxgw-wenkai) is not installed")
    charset = None
    for f in files:
        points = font_cmap(f)
        charset = points if charset is None else charset & points
    return charset


# ----------------------------------------------------------------------------------------------
# Checks


def visible(text):
    """The characters of a text that have to be drawn."""
    return [c for c in text if not c.isspace() and unicodedata.category(c)[0] != "C"]


class Checker:
    def __init__(self, edition, charset, problems):
        self.e = edition
        self.charset = charset
        self.p = problems
        self.where = edition.name
        self.config = {}
        self.app_key = ""
        self.seen_levels = {}  # level key -> where it first appeared
        self.levels = 0

    def fail(self, text, where=None):
        self.p.add(where or self.where, text)

    def read(self, rel):
        """The parsed JSON file, or None when it does not parse (which is reported)."""
        try:
            return self.e.json(rel)
        except BrokenJson as err:
            self.p.lines.append(str(err))
            return None

    def table(self, rel):
        """A string table, None when absent, or empty when it cannot be read: check_strings
        reports that once, and what uses the table is still checked."""
        try:
            return self.e.table(rel)
        except ValueError:
            return {}

    def objects(self, array, name, where):
        """The (index, entry) pairs of a list of records; an entry that is not an object is
        reported by its index, as the game refuses it."""
        for index, entry in enumerate(array):
            if isinstance(entry, dict):
                yield index, entry
            else:
                self.fail(f"{name}[{index}] is not an object", where)

    def glyphs(self, text, where, what):
        if self.charset is None or not text:
            return
        missing = sorted({c for c in visible(text) if ord(c) not in self.charset})
        if missing:
            self.fail(f"{what} has characters the game font lacks: {''.join(missing)}", where)

    def run(self):
        e = self.e
        for s in e.includes:
            if not (e.root / "editions" / "_sets" / s).is_dir():
                self.fail(f"edition.json includes the set {s}, which does not exist")
        self.check_configuration()
        self.check_strings()
        self.check_picture("App/UI/Home/Logo.png", self.where, "icon")
        if not e.has("GameRes/place/place_list.json"):
            self.fail("no place list GameRes/place/place_list.json")
            return
        doc = self.read("GameRes/place/place_list.json")
        if doc is None:
            return
        key = "places" if "places" in doc else "items"
        places = doc.get(key) if isinstance(doc, dict) else None
        if not isinstance(places, list) or not places:
            self.fail("the place list holds no place")
            return
        place_names = self.table("GameRes/place/language/language.csv") or self.table("ConfigData/language/language.csv") or {}
        for index, place in self.objects(places, key, self.where):
            try:
                self.check_place(index, place, place_names)
            except (ValueError, KeyError, TypeError, AttributeError) as err:
                self.fail(f"cannot be checked: {err}", f"{self.where}/{place.get('id') or index}")
        self.check_prefabs([p for p in places if isinstance(p, dict)])

    def check_prefabs(self, places):
        """The game screen's template: every place names the same one, or none does, as the game
        keeps the last place's value; and what they name is a view template of the edition."""
        values = {}  # value -> the places that give it, "" for none
        for place in places:
            value = place.get("prefab", "")
            value = value.strip() if isinstance(value, str) else ""
            values.setdefault(value, []).append(place.get("id", "?"))
        for value, ids in values.items():
            if value and not self.e.has(value + ".xml"):
                self.fail(f"the prefab {value} names no view template ({value}.xml); the game "
                          f"opens its usual game screen instead", f"{self.where}/{ids[0]}")
        if len(values) > 1:
            given = "; ".join(f"{v or 'none'} at {', '.join(ids)}" for v, ids in values.items())
            last = places[-1].get("prefab") or "none"
            self.fail(f"the places' prefab values differ ({given}); the game keeps the last "
                      f"place's, {last}, for every place")

    def check_picture(self, rel, where, what="picture"):
        src = self.e.picture(rel)
        if src is None:
            self.fail(f"no {what} {rel.rsplit('.', 1)[0]}.svg", where)
        elif src.suffix == ".svg":
            try:
                svg = ElementTree.parse(src).getroot()
            except ElementTree.ParseError as err:
                self.fail(f"the {what} {src.name} is not well-formed: {err}", where)
                return
            # Text in a picture is drawn with the game font; colour emoji would come out blank.
            texts = "".join(el.text or "" for el in svg.iter() if el.tag.endswith("}text") or el.tag == "text")
            self.glyphs(texts, where, f"the {what} {src.name}")

    def check_configuration(self):
        e = self.e
        rel = "ConfigData/config/config_common.json"
        if not e.has(rel):
            self.fail(f"no {rel}")
        else:
            self.config = self.read(rel) or {}
            self.app_key = self.config.get("APP_NAME_KEYWORD", "")
            for key in ["APP_TYPE", "APP_NAME_KEYWORD", "SHARE_APP_URL"]:
                if not isinstance(self.config.get(key), str):
                    self.fail(f"{rel} lacks the text {key}")
        for name in ["config_android", "config_android_hd"]:
            rel = f"ConfigData/config/{name}.json"
            if not e.has(rel):
                self.fail(f"no {rel}")
                continue
            c = self.read(rel)
            if c is None:
                continue
            if not isinstance(c.get("APPID"), dict) or not isinstance(c.get("SHARE", {}).get("platform"), list):
                self.fail(f"{rel} needs APPID and SHARE.platform")

    def check_strings(self):
        e = self.e
        for rel in sorted({k for k in e.files if k.endswith(".csv")} | set(e.fragments)):
            try:
                rows = e.table(rel)
            except ValueError as err:
                self.fail(str(err))
                continue
            for key, texts in rows.items():
                for code in LANGUAGES:
                    if not texts.get(code, "").strip():
                        self.fail(f"no {code} text for {key} in {rel}")
                self.glyphs("".join(texts.values()), self.where, f"{rel} {key}")
        table = self.table("ConfigData/language/language.csv")
        if table is None:
            self.fail("no main string table ConfigData/language/language.csv")
            return
        for key in ["APP_NAME", "APP_NAME_HD"]:
            self.text_of(table, key, "ConfigData/language/language.csv", self.where)

    def text_of(self, table, key, table_name, where):
        """The key's texts in every language; a missing or empty one is a problem."""
        texts = {}
        for code in LANGUAGES:
            t = (table or {}).get(key, {}).get(code, "")
            if not t.strip():
                self.fail(f"no {code} text for {key} in {table_name}", where)
            texts[code] = t
        return texts

    # -- places ---------------------------------------------------------------------------

    def check_place(self, index, place, place_names):
        e = self.e
        pid = place.get("id", "")
        where = f"{self.where}/{pid or index}"
        for key, value in place.items():
            if key not in PLACE_KEYS:
                self.fail(f"the place key {key} is not one the game reads ({unknown(key, PLACE_KEYS)})", where)
            elif not isinstance(value, str):
                self.fail(f"place key {key} must be a text", where)
        if not pid:
            self.fail("a place without id", where)
            return
        if "gameId" not in place:
            self.fail("the place has no gameId", where)
        for key, known in [("gameId", GAME_IDS), ("game", GAME_TYPES), ("game_type", GAME_TYPES),
                           ("type", PLACE_TYPES)]:
            value = place.get(key)
            if isinstance(value, str) and value not in known:
                self.fail(f"the {key} {value} is not one the game knows ({unknown(value, known)})", where)
        self.check_picture(f"GameRes/place/image/{pid}.png", where, "place picture")
        title = place.get("title", "STR_PLACE_" + pid)
        for code, text in self.text_of(place_names, title, "the place-name table", where).items():
            if code == "CN":
                self.glyphs(text, where, "the place name")
        language = place.get("language", "language")
        game_table = self.table(f"GameRes/language/{language}.csv")
        if game_table is None:
            self.fail(f"no string table GameRes/language/{language}.csv", where)
        game_id = place.get("gameId", "")
        kind = place.get("game", place.get("game_type", ""))
        level_file = self.level_file(index, pid)
        if game_id == "ZezeRazizez" and self.app_key == "ZezeRazizez":
            self.check_chapter(index, where)
            return
        if game_id == "Connect" and self.app_key == "ZezeRazizez":
            # The game reads the chapter unless the level file is a crossword.
            doc = self.read(level_file) if level_file else None
            if isinstance(doc, list):
                self.check_crosswords(doc, where, level_file)
            else:
                self.check_chapter(index, where)
            return
        if level_file is None:
            self.fail(f"no level list GameRes/guanka/item_{pid}.json", where)
            return
        doc = self.read(level_file)
        if doc is None:
            return
        if game_id == "Connect" and isinstance(doc, list):
            self.check_crosswords(doc, where, level_file)
        else:
            self.check_level_list(level_file, doc, pid, game_id, kind, game_table or {}, where)

    def level_file(self, index, pid):
        for rel in [f"GameRes/guanka/guanka_list_place{index}.json", f"GameRes/guanka/item_{pid}.json"]:
            if self.e.has(rel):
                return rel
        return None

    def once(self, key, where, what):
        self.levels += 1
        if key in self.seen_levels:
            self.fail(f"{what} repeats {self.seen_levels[key]}", where)
        else:
            self.seen_levels[key] = where

    def letters(self, count, where):
        if count > MAX_LETTERS:
            self.fail(f"the wheel would hold {count} letters, more than {MAX_LETTERS}", where)

    def check_wheel(self, letters, words, at):
        """A level's wheel and the words its board waits for, as the game builds them. Every word
        is drawn on the wheel's letters, and each opens once: a word given twice leaves its second
        row shut."""
        self.letters(len(letters), at)
        for w in repeated(words):
            self.fail(TWICE.format(w), at)
        for w in dict.fromkeys(words):
            if not w.strip():
                self.fail("an empty answer", at)
            elif not can_be_drawn(w, letters):
                self.fail(f"{w} cannot be drawn on the letters {''.join(letters)}", at)

    # -- level lists ----------------------------------------------------------------------

    def check_level_list(self, rel, doc, pid, game_id, kind, game_table, where):
        e = self.e
        items = doc.get("items") if isinstance(doc, dict) else None
        if not isinstance(items, list) or not items:
            self.fail(f"{rel} has no items", where)
            return
        idioms = self.idiom_rows() if game_id == "Idiom" else None
        answers = []
        levels = list(self.objects(items, "items", where))
        src = e.source(rel)
        for n, item in levels:
            lid = item.get("id", "")
            at = f"{where} level {n + 1} ({lid}) in {src}"
            answer = self.check_level(item, lid, pid, game_id, kind, game_table, idioms, at)
            answers.append(answer)
        ids = {item.get("id", "") for _, item in levels}
        prefix = f"GameRes/image/{pid}/"
        for rel in e.files:
            if rel.startswith(prefix) and rel[len(prefix):].rsplit(".", 1)[0] not in ids:
                self.fail(f"the picture {rel} belongs to no level", where)
        # The wheel: the answer plus letters borrowed from another level of the place, drawn at
        # random; the longest that can come is checked. A poem's wheel is checked line by line.
        if self.app_key == "Poem":
            return
        for k, a in enumerate(answers):
            if not a:
                continue  # reported with the level
            others = [o for i, o in enumerate(answers) if i != k] or [a]
            n, item = levels[k]
            at = f"{where} level {n + 1} ({item.get('id', '')}) in {src}"
            self.check_wheel(max((letter_pool(a, o, game_id) for o in others), key=len), [a], at)

    def check_level(self, item, lid, pid, game_id, kind, game_table, idioms, at):
        e = self.e
        if not lid:
            self.fail("a level without id", at)
        head = end = None
        if "xiehouyu" in item:
            parts = item["xiehouyu"]
            if not isinstance(parts, list) or len(parts) < 2 or any(
                    not isinstance(p, dict) or not isinstance(p.get("content"), str) for p in parts[:2]):
                self.fail("xiehouyu needs two parts with content", at)
            else:
                head, end = parts[0]["content"], parts[1]["content"]
        if "head" in item:
            for key in ["end", "tips", "type"]:
                if not isinstance(item.get(key), str):
                    self.fail(f"a riddle needs the text {key}", at)
            head, end = item.get("head"), item.get("end")
        if head is not None and not (isinstance(head, str) and head.strip()):
            # The text board shows the head with the answer's blanks; without it, nothing.
            self.fail("the riddle or saying has an empty head: the board would show nothing to "
                      "solve", at)
        # The riddle and saying readers keep the place's kind; the others make every level of the
        # idiom app a picture.
        own_kind = game_id in ("Riddle", "Xiehouyu")
        image = (self.app_key == "Idiom" and not own_kind) or kind in ("Image", "ImageText")
        if self.app_key == "Kids" and image:
            texts = self.text_of(game_table, lid, "the place's string table", at)
            for code, t in texts.items():
                self.letters(len(t), f"{at} [{code}]")
                self.glyphs(t, at, "the name")
            answer = max(texts.values(), key=len)
        elif image and not (head and end):
            answer = lid
        else:
            answer = end or ""
        if image:
            self.check_picture(f"GameRes/image/{pid}/{lid}.png", at)
        if head is not None:
            self.once(("text", head), at, f"the text {head}")
            texts = [head, end, item.get("tips"), item.get("type")]
            self.glyphs("".join(t for t in texts if isinstance(t, str)), at, "the level")
            # A missing or wrong-typed end is reported above.
            if isinstance(end, str) and (not 2 <= len(end) <= 7 or any(c in PUNCTUATION for c in end)):
                self.fail(f"the answer {end!r} must be 2 to 7 characters without punctuation", at)
        elif lid:
            self.once(("id", lid), at, f"the level {lid}")
        if idioms is not None:
            row = idioms.get(lid)
            if row is None:
                self.fail("no row in the idiom dictionary GameRes/Idiom.db.tsv", at)
            else:
                if not row.get("pronunciation") or not row.get("translation"):
                    self.fail("its dictionary row needs a pronunciation and a translation", at)
                elif len(row["pronunciation"].split()) != len(lid):
                    self.fail("its pronunciation has not one syllable per character", at)
                self.glyphs("".join(row.values()), at, "its dictionary row")
        if self.app_key == "Poem":
            answer = self.check_poem(lid, at, kind)
        elif not answer:
            self.fail("the level has no answer", at)
        else:
            self.glyphs(answer, at, "the answer")
        return answer

    def idiom_rows(self):
        if not hasattr(self, "_idioms"):
            table, rows = self.e.database("GameRes/Idiom.db")
            if rows is None:
                self.fail("no idiom dictionary GameRes/Idiom.db.tsv")
                rows = []
            elif table != "TableIdiom":
                self.fail(f"the idiom dictionary's table is {table}, not TableIdiom")
            self._idioms = {}
            for r in rows:
                self._idioms.setdefault(r.get("id", ""), r)
                self._idioms.setdefault(r.get("title", ""), r)
        return self._idioms

    def check_poem(self, lid, at, kind=""):
        rel = f"GameRes/guanka/poem/{lid}.json"
        if not self.e.has(rel):
            self.fail(f"no poem file {rel}", at)
            return ""
        poem = self.read(rel)
        if poem is None:
            return ""
        if not isinstance(poem, dict):
            self.fail(f"the poem file {rel} is not an object", at)
            return ""
        for key in POEM_KEYS:
            if not isinstance(poem.get(key), str):
                self.fail(f"the poem file lacks the text {key}", at)
        if poem.get("title") != lid:
            self.fail(f"the poem's title {poem.get('title')!r} is not its id", at)
        lines = []
        for _, line in self.objects(poem.get("poem", []), "poem", at):
            if not isinstance(line.get("content"), str) or not isinstance(line.get("pinyin"), str):
                self.fail("a poem line needs content and pinyin", at)
                continue
            if line.get("skip"):
                continue
            for part in line["content"].split("，"):
                part = "".join(c for c in part if c not in "。？！，、；：")
                lines.append(part)
                self.letters(len(part), f"{at} line {part}")
        if not lines:
            self.fail("the poem has no line to play", at)
        elif kind == "WordList":
            # Each line comes on a wheel of its own characters, and is found into its own row.
            for line in repeated(lines):
                self.fail(TWICE.format(line), at)
        self.glyphs("".join(str(poem.get(k, "")) for k in POEM_KEYS) + "".join(lines), at, "the poem")
        return lines[0] if lines else ""

    # -- word chapters and crosswords -----------------------------------------------------

    def word_rows(self):
        if not hasattr(self, "_words"):
            table, rows = self.e.database(f"GameRes/Word_{self.app_key}.db")
            if rows is None:
                self.fail(f"no word dictionary GameRes/Word_{self.app_key}.db.tsv")
                rows = []
            elif table != "TableWord":
                self.fail(f"the word dictionary's table is {table}, not TableWord")
            self._words = {r.get("id", ""): r for r in rows}
            for r in rows:
                if not r.get("translation") or not r.get("change"):
                    self.fail(f"the word {r.get('id')} needs a meaning and its forms")
                self.glyphs(r.get("translation", "") + r.get("change", ""), self.where, f"the word {r.get('id')}")
        return self._words

    def known_word(self, word, at):
        if word not in self.word_rows():
            self.fail(f"no row for {word} in the word dictionary", at)

    def check_chapter(self, index, where):
        rel = f"GameRes/guanka/Chapter_{index + 1}.txt"
        if not self.e.has(rel):
            self.fail(f"no chapter file {rel}", where)
            return
        doc = self.read(rel)
        if doc is None:
            return
        levels = doc.get("levels") if isinstance(doc, dict) else None
        if not isinstance(levels, list) or not levels:
            self.fail(f"{rel} has no levels", where)
            return
        src = self.e.source(rel)
        for n, level in self.objects(levels, "levels", where):
            at = f"{where} level {n + 1} in {src}"
            if not all(isinstance(level.get(k), str) for k in "lre"):
                self.fail("a chapter level needs the texts l, r and e", at)
                continue
            letters = level["l"].split("|")
            words = level["r"].split("|")
            at = f"{where} level {n + 1} ({level['r']}) in {src}"
            self.once(("chapter", tuple(sorted(letters)), tuple(sorted(words))), at, "this level")
            self.check_wheel(letters, words, at)
            for w in dict.fromkeys(w for w in words if w):
                self.known_word(w, at)

    def check_crosswords(self, doc, where, rel):
        src = self.e.source(rel)
        for n, level in self.objects(doc, "crosswords", where):
            at = f"{where} level {n + 1} in {src}"
            data = level.get("data", {})
            letters, board = data.get("letters"), data.get("board")
            if not isinstance(letters, list) or not board:
                self.fail("a crossword needs letters and a board", at)
                continue
            if any(len(row) != len(board[0]) for row in board):
                self.fail("the board's rows differ in length", at)
                continue
            words, problems = crossword_words(board)
            at = f"{where} level {n + 1} ({'/'.join(w for w, _ in words)}) in {src}"
            for p in problems:
                self.fail(p, at)
            if not words:
                self.levels += 1
                self.fail("the crossword has no word: the level has nothing to find", at)
                continue
            self.once(("crossword", tuple(sorted(w for w, _ in words))), at, "this crossword")
            self.check_wheel(letters, [w for w, _ in words], at)
            for w in dict.fromkeys(w for w, _ in words):
                self.known_word(w, at)


TWICE = "{} is listed twice: the game opens the first each time, so the level is never won"


def repeated(words):
    """The words given more than once, as the wheel tells them apart (without letter case)."""
    seen, twice = set(), []
    for w in words:
        if w.strip() and to_lower(w) in seen and w not in twice:
            twice.append(w)
        seen.add(to_lower(w))
    return twice


def letter_pool(answer, other, game_id):
    """The wheel's letters for `answer` when the game borrows from the level `other`: picture
    idioms take the first half of the other answer, the other list families all of it while the
    two stay below 8 characters."""
    if game_id == "Idiom":
        return list(answer + other[: len(other) // 2])
    return list(answer + other) if len(answer) + len(other) < MAX_LETTERS else list(answer)


def to_lower(text):
    """`text` with A to Z lowered, as the game compares words; every other character stays."""
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


class WheelPath:
    """The letters a finger has crossed, in order, as letter indices, as the wheel keeps them.

    Crossing a letter appends it, even one already in the path; entering the letter before the
    last one takes the last one back; the path never holds more entries than the wheel has
    letters."""

    ADDED, NONE, UNDONE, REFUSED = "added", "none", "undone", "refused"

    def __init__(self, letters=(), last=-1):
        self.letters = list(letters)
        self.last = last  # the letter that the finger last entered

    def copy(self):
        return WheelPath(self.letters, self.last)

    def enter(self, letter, count):
        if letter < 0 or letter == self.last:
            return self.NONE
        self.last = letter
        n = len(self.letters)
        if n >= 2 and self.letters[n - 2] == letter:
            self.letters.pop()
            return self.UNDONE
        if n >= count:
            return self.REFUSED
        self.letters.append(letter)
        return self.ADDED


def can_be_drawn(word, letters):
    """Whether a finger can draw `word` across a wheel of `letters` (each a tile's text, of one
    character or more), as the wheel reads a path. Letter case does not matter."""
    wanted = to_lower(word)
    if not wanted:
        return False
    texts = [to_lower(letter) for letter in letters]
    count = len(texts)
    # What the path may do next depends only on its last two letters and its length.
    dead_ends = set()

    def extend(path, at):
        if at == len(wanted):
            return True
        crossed = path.letters
        n = len(crossed)
        state = (at, crossed[-1] if n > 0 else -1, crossed[-2] if n > 1 else -1, n)
        if state in dead_ends:
            return False
        for letter, text in enumerate(texts):
            if not text or not wanted.startswith(text, at):
                continue
            step = path.copy()
            if step.enter(letter, count) != WheelPath.ADDED:
                continue
            if extend(step, at + len(text)):
                return True
        dead_ends.add(state)
        return False

    return extend(WheelPath(), 0)


def crossword_words(board):
    """The words a crossword gives, as the game reads them, and what is wrong with the grid.

    The game takes the first run of letters along each row and column; a run of two or more
    letters after it would be lost, every letter has to belong to a word, and every word has to
    cross another one so that the grid hangs together."""
    rows, cols = len(board), len(board[0])
    cell = lambda r, c: bool(board[r][c].strip())
    words, problems = [], []

    def runs(line):
        out, start = [], None
        for i, pos in enumerate(line + [None]):
            filled = pos is not None and cell(*pos)
            if filled and start is None:
                start = i
            elif not filled and start is not None:
                out.append(line[start:i])
                start = None
        return out

    lines = [("row", r, [(r, c) for c in range(cols)]) for r in range(rows)]
    lines += [("column", c, [(r, c) for r in range(rows)]) for c in range(cols)]
    covered = set()
    for kind, i, line in lines:
        found = runs(line)
        for k, run in enumerate(found):
            if len(run) < 2:
                continue
            if k:
                problems.append(f"{kind} {i + 1} holds a second word, which the game would not read")
                continue
            words.append(("".join(board[r][c] for r, c in run), set(run)))
            covered |= set(run)
    loose = [(r, c) for r in range(rows) for c in range(cols) if cell(r, c) and (r, c) not in covered]
    if loose:
        problems.append(f"letters outside every word at {', '.join(f'row {r + 1} column {c + 1}' for r, c in loose)}")
    if len(words) > 1:
        for w, cells in words:
            if not any(cells & other for v, other in words if other is not cells):
                problems.append(f"{w} crosses no other word")
    return words, problems


def check_editions(root, editions=None, font_files=None, charset=None, counts=None):
    """Every problem in the given editions (all five when none are named), one line each.

    When `counts` is a dict, it receives the number of levels checked in each edition."""
    problems = Problems()
    if charset is None:
        charset = font_charset(font_files)
    for name in editions or EDITIONS:
        if not (Path(root) / "editions" / name).is_dir():
            problems.add(name, "no such edition folder")
            continue
        try:
            checker = Checker(Edition(root, name), charset, problems)
        except BrokenJson as err:
            problems.lines.append(str(err))
            continue
        try:
            checker.run()
        except BrokenJson as err:
            problems.lines.append(str(err))
        except (ValueError, KeyError, TypeError, AttributeError) as err:
            problems.add(name, f"cannot be read: {err}")
        if counts is not None:
            counts[name] = checker.levels
    # A shared file is read by every edition that includes it; its problem is told once.
    return list(dict.fromkeys(problems.lines))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=str(Path(__file__).resolve().parent.parent), help="the project folder")
    parser.add_argument("--font", action="append", help="a font file to check the characters against (repeatable)")
    parser.add_argument("editions", nargs="*", help="editions to check (default: all)")
    args = parser.parse_args(argv)
    counts = {}
    lines = check_editions(args.root, args.editions or None, args.font, counts=counts)
    for line in lines:
        print(line, file=sys.stderr)
    summary = ", ".join(f"{name} {n} levels" for name, n in counts.items())
    if lines:
        print(f"check_editions: {len(lines)} problem(s); checked {summary}", file=sys.stderr)
        return 1
    print(f"check_editions: no problem in {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
