#!/usr/bin/env python3
"""Builds every edition's two stores from the sources in the repository.

For each folder of editions/ (those whose name starts with "_" hold shared sets, not editions) the
layers resources/, then the sets named by the edition's edition.json "include" list, then the
edition's own folder are laid over one another; a later layer's file wins over an earlier one of the
same path. Files under App, AppCommon, Common, ConfigData and ConfigDataCommon go to
<out>/<edition>/resources/, files under GameRes and GameData to <out>/<edition>/assets/.

On the way:
  name.svg            -> name.png, drawn by rsvg-convert at the picture's own size, then stored
                         with its rows unfiltered by zilun-store-png (--store-png), which the game
                         reads quickest
  name.ogg.sox        -> name.ogg (name.wav.sox -> name.wav, name.sox -> name.ogg): the file holds
                         sox's arguments, with {out} where the output file goes
  name.db.tsv         -> name.db, an SQLite database of one table (see Tsv below)
  name.csv.d/*.csv    -> name.csv, the fragments' rows under their one shared header
  anything else       is copied.
The game font is copied to resources/Common/Font/GameFont-{Regular,Bold}.ttf of every edition.

Only what changed is made again: <out>/.manifest.json records the sources of every output. With
--depfile the script also lists everything it read, so that Ninja runs it only when one changed.

Before anything is made, each edition with a changed output has its content checked by
check_editions.py (a missing picture, dictionary row or string fails the build, naming the level);
--no-check packs trees that are not whole editions.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import contextlib
import csv
import hashlib
import json
import os
import shlex
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

import check_editions

RESOURCE_FOLDERS = ("App", "AppCommon", "Common", "ConfigData", "ConfigDataCommon")
ASSET_FOLDERS = ("GameRes", "GameData")
MANIFEST_NAME = ".manifest.json"
FONT_FOLDER = "resources/Common/Font"

# Raising a kind's number makes every output of that kind again, after its conversion changed.
KIND_VERSIONS = {"copy": 1, "svg": 2, "sox": 1, "tsv": 1, "csv": 1, "font": 1}


class AssetError(Exception):
    """A fault in a source file; the message names the file."""


@dataclass(frozen=True)
class Job:
    """How one output is made: a kind of conversion and its sources, in order."""

    kind: str
    sources: tuple[Path, ...]


def display(path: Path) -> str:
    """A path as a person reads it: relative to the working folder when it lies below it."""
    try:
        return str(path.relative_to(Path.cwd()))
    except ValueError:
        return str(path)


# ---------------------------------------------------------------------------------------------
# Planning: which outputs each edition has, and what they are made from.


def read_includes(edition_dir: Path, sets_dir: Path) -> list[Path]:
    config = edition_dir / "edition.json"
    if not config.exists():
        return []
    try:
        data = json.loads(config.read_text(encoding="utf-8"))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        raise AssetError(f"{display(config)}: not readable JSON: {error}") from None
    includes = data.get("include", []) if isinstance(data, dict) else None
    if not isinstance(includes, list) or not all(isinstance(name, str) for name in includes):
        raise AssetError(f'{display(config)}: "include" must be a list of set names')
    sets = []
    for name in includes:
        folder = sets_dir / name
        if not name or "/" in name or name.startswith(".") or not folder.is_dir():
            raise AssetError(f'{display(config)}: no set "{name}" in {display(sets_dir)}')
        sets.append(folder)
    return sets


def output_of(relative: Path) -> tuple[str, Path]:
    """The kind of conversion and the output path, in the store, of a source file."""
    name = relative.name
    if name.endswith(".db.tsv"):
        return "tsv", relative.with_name(name[: -len(".tsv")])
    if relative.suffix == ".svg":
        return "svg", relative.with_suffix(".png")
    if relative.suffix == ".sox":
        target = relative.with_suffix("")
        if target.suffix not in (".ogg", ".wav"):
            target = relative.with_suffix(".ogg")
        return "sox", target
    return "copy", relative


def store_of(relative: Path, source: Path) -> str:
    top = relative.parts[0]
    if top in RESOURCE_FOLDERS:
        return "resources"
    if top in ASSET_FOLDERS:
        return "assets"
    raise AssetError(
        f"{display(source)}: outside the store folders "
        f"({', '.join(RESOURCE_FOLDERS + ASSET_FOLDERS)})"
    )


def plan_edition(layers: list[Path], read: set[Path]) -> dict[str, Job]:
    """Every output of one edition, by its path below the edition's folder."""
    plain: dict[str, Job] = {}
    # A merged table's fragments, by file name: a later layer's fragment replaces an earlier one.
    fragments: dict[str, dict[str, Path]] = {}
    for layer in layers:
        read.add(layer)
        for folder, dirs, files in os.walk(layer):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            read.add(Path(folder))
            for file in sorted(files):
                source = Path(folder) / file
                relative = source.relative_to(layer)
                if file.startswith(".") or relative == Path("edition.json"):
                    continue
                read.add(source)
                store = store_of(relative, source)
                if relative.parent.name.endswith(".csv.d"):
                    if relative.suffix != ".csv":
                        raise AssetError(f"{display(source)}: a table fragment must be a .csv")
                    merged = Path(store) / relative.parent.with_name(relative.parent.name[:-2])
                    fragments.setdefault(merged.as_posix(), {})[file] = source
                    continue
                if any(part.endswith(".csv.d") for part in relative.parts[:-1]):
                    raise AssetError(f"{display(source)}: table fragments take no sub-folders")
                kind, target = output_of(relative)
                plain[(Path(store) / target).as_posix()] = Job(kind, (source,))
    for target, parts in fragments.items():
        if target in plain:
            raise AssetError(
                f"{display(plain[target].sources[0])}: both this table and fragments of it in "
                f"a .csv.d folder give {target}"
            )
        plain[target] = Job("csv", tuple(parts[name] for name in sorted(parts)))
    return plain


def find_fonts(fonts_dir: Path) -> tuple[Path, Path]:
    found = {path.name: path for path in sorted(fonts_dir.rglob("LXGWWenKai-*.ttf"))}
    regular = found.get("LXGWWenKai-Regular.ttf")
    bold = found.get("LXGWWenKai-Bold.ttf") or found.get("LXGWWenKai-Medium.ttf")
    if not regular or not bold:
        raise AssetError(
            f"no LXGWWenKai-Regular.ttf and -Bold.ttf under {fonts_dir}: "
            "is the package fonts-lxgw-wenkai installed?"
        )
    return regular, bold


def plan(root: Path, fonts: tuple[Path, Path], read: set[Path]) -> dict[str, Job]:
    """Every output, by its path below the output folder."""
    editions_dir = root / "editions"
    sets_dir = editions_dir / "_sets"
    if not editions_dir.is_dir():
        raise AssetError(f"{display(editions_dir)}: no such folder")
    read.add(editions_dir)
    outputs: dict[str, Job] = {}
    for edition_dir in sorted(editions_dir.iterdir()):
        if not edition_dir.is_dir() or edition_dir.name.startswith(("_", ".")):
            continue
        config = edition_dir / "edition.json"
        if config.exists():
            read.add(config)
        layers = [root / "resources", *read_includes(edition_dir, sets_dir), edition_dir]
        layers = [layer for layer in layers if layer.is_dir()]
        for target, job in plan_edition(layers, read).items():
            outputs[f"{edition_dir.name}/{target}"] = job
        for style, font in zip(("Regular", "Bold"), fonts):
            outputs[f"{edition_dir.name}/{FONT_FOLDER}/GameFont-{style}.ttf"] = Job("font", (font,))
        read.update(fonts)
    return outputs


# ---------------------------------------------------------------------------------------------
# Conversions. Each writes `out`, a temporary file in the output's folder.


@dataclass(frozen=True)
class Settings:
    """What the conversions need beyond their sources, fixed for a run."""

    # The umask, read once before any worker starts: os.umask cannot be read without setting it.
    umask: int = 0o022
    # The program that stores drawn pictures for quick reading, when given.
    store_png: str = ""


def run_tool(command: list[str], source: Path, cwd: Path | None = None,
             output: Path | None = None) -> None:
    """Runs a converter; with `output`, what it writes on its standard output goes there."""
    try:
        with (output.open("wb") if output else contextlib.nullcontext()) as stdout:
            result = subprocess.run(command, cwd=cwd, stdout=stdout or subprocess.PIPE,
                                    stderr=subprocess.PIPE, check=False)
    except FileNotFoundError:
        raise AssetError(f"{display(source)}: {command[0]} is not installed") from None
    if result.returncode != 0:
        printed = result.stderr or (b"" if output else result.stdout)
        lines = printed.decode(errors="replace").strip().splitlines()
        detail = lines[-1] if lines else f"exit status {result.returncode}"
        raise AssetError(f"{display(source)}: {command[0]} failed: {detail}")


def convert_svg(sources: tuple[Path, ...], out: Path, settings: Settings) -> None:
    # Given an output file that exists, rsvg-convert writes a temporary file of its own beside it,
    # which an interrupted build would leave behind; its standard output leaves nothing.
    run_tool(["rsvg-convert", "--format=png", str(sources[0])], sources[0], output=out)
    if settings.store_png:
        run_tool([settings.store_png, str(out)], sources[0])


def convert_sox(sources: tuple[Path, ...], out: Path, _settings: Settings) -> None:
    recipe = sources[0]
    try:
        arguments = shlex.split(recipe.read_text(encoding="utf-8"), comments=True)
    except (UnicodeDecodeError, ValueError) as error:
        raise AssetError(f"{display(recipe)}: not a readable recipe: {error}") from None
    if arguments.count("{out}") != 1:
        raise AssetError(f"{display(recipe)}: the recipe must name the output once, as {{out}}")
    command = ["sox", *(str(out) if arg == "{out}" else arg for arg in arguments)]
    # Input files in the recipe are named relative to the recipe.
    run_tool(command, recipe, cwd=recipe.parent)


def read_table_rows(path: Path, delimiter: str):
    """Yields (line number, cells) of every row that is not blank."""
    try:
        with path.open(encoding="utf-8-sig", newline="") as file:
            reader = csv.reader(file, delimiter=delimiter, quoting=(
                csv.QUOTE_NONE if delimiter == "\t" else csv.QUOTE_MINIMAL))
            for cells in reader:
                if cells and any(cell.strip() for cell in cells):
                    yield reader.line_num, cells
    except UnicodeDecodeError:
        raise AssetError(f"{display(path)}: not UTF-8 text") from None
    except csv.Error as error:
        raise AssetError(f"{display(path)}: {error}") from None


def check_width(path: Path, line: int, cells: list[str], header: list[str]) -> None:
    if len(cells) != len(header):
        raise AssetError(
            f"{display(path)}:{line}: {len(cells)} columns, the header has {len(header)}"
        )


def convert_tsv(sources: tuple[Path, ...], out: Path, _settings: Settings) -> None:
    """A header row of column names, then one row a line, tab-separated; the table is named by
    the file's stem unless a '#table Name' line before the header names it. Other lines that
    start with '#' are comments. Every column is TEXT; id and title are indexed."""
    path = sources[0]
    table = path.name[: -len(".db.tsv")]
    header: list[str] | None = None
    rows: list[list[str]] = []
    for line, cells in read_table_rows(path, "\t"):
        if cells[0].startswith("#"):
            words = "\t".join(cells)[1:].split()
            if header is None and len(words) == 2 and words[0] == "table":
                table = words[1]
            continue
        if header is None:
            header = [cell.strip() for cell in cells]
            if any(not name for name in header) or len(set(header)) != len(header):
                raise AssetError(f"{display(path)}:{line}: the column names must be distinct")
            continue
        check_width(path, line, cells, header)
        rows.append(cells)
    if header is None:
        raise AssetError(f"{display(path)}: no header row")

    def quoted(name: str) -> str:
        return '"' + name.replace('"', '""') + '"'

    connection = sqlite3.connect(out)
    try:
        columns = ", ".join(f"{quoted(name)} TEXT" for name in header)
        connection.execute(f"CREATE TABLE {quoted(table)} ({columns})")
        marks = ", ".join("?" * len(header))
        connection.executemany(f"INSERT INTO {quoted(table)} VALUES ({marks})", rows)
        for column in ("id", "title"):
            if column in header:
                index = quoted(f"{table}_{column}")
                connection.execute(f"CREATE INDEX {index} ON {quoted(table)} ({quoted(column)})")
        connection.commit()
    except sqlite3.Error as error:
        raise AssetError(f"{display(path)}: {error}") from None
    finally:
        connection.close()


def convert_csv(sources: tuple[Path, ...], out: Path, _settings: Settings) -> None:
    """Joins fragments that share one header row; comment lines are left out."""
    header: list[str] | None = None
    header_source: Path | None = None
    with out.open("w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        for path in sources:
            seen_header = False
            for line, cells in read_table_rows(path, ","):
                if cells[0].startswith("#"):
                    continue
                if not seen_header:
                    seen_header = True
                    if header is None:
                        header, header_source = cells, path
                        writer.writerow(cells)
                    elif cells != header:
                        raise AssetError(
                            f"{display(path)}:{line}: the header {','.join(cells)} differs "
                            f"from {','.join(header)} in {display(header_source)}"
                        )
                    continue
                check_width(path, line, cells, header)
                writer.writerow(cells)
            if not seen_header:
                raise AssetError(f"{display(path)}: no header row")


def convert_copy(sources: tuple[Path, ...], out: Path, _settings: Settings) -> None:
    shutil.copyfile(sources[0], out)


CONVERSIONS = {
    "copy": convert_copy,
    "font": convert_copy,
    "svg": convert_svg,
    "sox": convert_sox,
    "tsv": convert_tsv,
    "csv": convert_csv,
}


def current_umask() -> int:
    mask = os.umask(0)
    os.umask(mask)
    return mask


# What an interrupted run leaves in the output folders: its own temporary files, and those of
# rsvg-convert when it still wrote beside its output.
TEMPORARY_PREFIXES = (".part-", ".goutputstream-")


def remove_temporaries(out: Path) -> None:
    for folder, _, files in os.walk(out):
        for name in files:
            if name.startswith(TEMPORARY_PREFIXES):
                Path(folder, name).unlink(missing_ok=True)


def make(job: Job, targets: list[Path], settings: Settings) -> None:
    """Makes the job's output once and puts it at every target, each replaced whole."""
    made: Path | None = None
    try:
        for target in targets:
            target.parent.mkdir(parents=True, exist_ok=True)
            handle, name = tempfile.mkstemp(
                dir=target.parent, prefix=".part-", suffix=target.suffix)
            os.close(handle)
            temporary = Path(name)
            try:
                if made is None:
                    CONVERSIONS[job.kind](job.sources, temporary, settings)
                    # mkstemp makes the file private; an output is for every user of the build.
                    os.chmod(temporary, 0o666 & ~settings.umask)
                else:
                    # The same output in another edition: a second name for the same file, as
                    # every output is only ever replaced whole.
                    temporary.unlink()
                    try:
                        os.link(made, temporary)
                    except OSError:
                        shutil.copyfile(made, temporary)
                os.replace(temporary, target)
            finally:
                temporary.unlink(missing_ok=True)
            made = target
    except OSError as error:
        raise AssetError(f"{display(job.sources[0])}: {error.strerror or error}") from None


# ---------------------------------------------------------------------------------------------
# The record of what was made from what.


class Sources:
    """Sizes, times and hashes of source files, each read at most once a run."""

    def __init__(self) -> None:
        self._stats: dict[Path, tuple[int, int]] = {}
        self._hashes: dict[Path, str] = {}

    def stat(self, path: Path) -> tuple[int, int]:
        if path not in self._stats:
            info = path.stat()
            self._stats[path] = (info.st_size, info.st_mtime_ns)
        return self._stats[path]

    def digest(self, path: Path) -> str:
        if path not in self._hashes:
            hasher = hashlib.sha256()
            with path.open("rb") as file:
                for block in iter(lambda: file.read(1 << 20), b""):
                    hasher.update(block)
            self._hashes[path] = hasher.hexdigest()
        return self._hashes[path]

    def record(self, job: Job, entry: dict | None = None) -> dict:
        """The job's sources as they are now. Hashes are taken over from `entry` where the file
        has kept its size and time."""
        known = {}
        for item in (entry or {}).get("sources", []):
            if isinstance(item, list) and len(item) == 4:
                known[item[0]] = item
        items = []
        for path in job.sources:
            item = known.get(str(path))
            stat = self.stat(path)
            digest = item[3] if item and tuple(item[1:3]) == stat else self.digest(path)
            items.append([str(path), *stat, digest])
        return {"kind": f"{job.kind}/{KIND_VERSIONS[job.kind]}", "sources": items}

    def unchanged(self, job: Job, entry: dict | None) -> bool:
        """Whether `entry` records this job's sources as they are now. A file that was only
        touched counts as unchanged: its contents are compared."""
        if not entry or entry.get("kind") != f"{job.kind}/{KIND_VERSIONS[job.kind]}":
            return False
        recorded = entry.get("sources", [])
        if len(recorded) != len(job.sources):
            return False
        for path, item in zip(job.sources, recorded):
            if not isinstance(item, list) or len(item) != 4 or item[0] != str(path):
                return False
            if tuple(item[1:3]) != self.stat(path) and item[3] != self.digest(path):
                return False
        return True


def load_manifest(path: Path) -> dict[str, dict]:
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
        return data["outputs"] if isinstance(data.get("outputs"), dict) else {}
    except (OSError, ValueError, AttributeError, KeyError):
        return {}


def save_manifest(path: Path, outputs: dict[str, dict]) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_suffix(".part")
    temporary.write_text(json.dumps({"outputs": outputs}, ensure_ascii=False, indent=0,
                                    sort_keys=True), encoding="utf-8")
    os.replace(temporary, path)


def write_depfile(path: Path, stamp: Path, read: set[Path]) -> None:
    def escaped(item: Path) -> str:
        text = str(item)
        for char in ("\\", " ", "#", ":"):
            text = text.replace(char, "\\" + char)
        return text.replace("$", "$$")

    lines = [f"{escaped(stamp)}:"] + [f"  {escaped(item)}" for item in sorted(read)]
    path.write_text(" \\\n".join(lines) + "\n", encoding="utf-8")


def prune_empty_folders(out: Path, removed: list[Path]) -> None:
    for folder in sorted({p.parent for p in removed}, key=lambda p: len(p.parts), reverse=True):
        while folder != out and folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()
            folder = folder.parent


# ---------------------------------------------------------------------------------------------


def check_changed(root: Path, fonts: tuple[Path, Path], outputs: dict[str, Job],
                  changed: set[str]) -> None:
    """Checks the content of the editions among `outputs` that have a changed output."""
    editions = sorted({target.split("/", 1)[0] for target in outputs} & changed)
    if not editions:
        return
    try:
        charset = check_editions.font_charset([str(font) for font in fonts])
    except (OSError, ValueError, struct.error) as error:
        raise AssetError(f"the game font cannot be read: {error}") from error
    problems = check_editions.check_editions(root, editions, charset=charset)
    if problems:
        raise AssetError("\n".join(problems))


def build(root: Path, out: Path, fonts_dir: Path, jobs: int, settings: Settings,
          check: bool = True) -> tuple[int, int, set[Path]]:
    """Brings `out` up to date. Gives the numbers of outputs made and removed, and the files read."""
    read: set[Path] = set()
    fonts = find_fonts(fonts_dir)
    outputs = plan(root, fonts, read)
    manifest_path = out / MANIFEST_NAME
    old = load_manifest(manifest_path)
    sources = Sources()

    stale: dict[Job, list[str]] = {}
    for target, job in outputs.items():
        if not (sources.unchanged(job, old.get(target)) and (out / target).is_file()):
            stale.setdefault(job, []).append(target)

    removed = [out / target for target in old if target not in outputs]
    if check:
        # Before anything is made, so that a failed check leaves the record as it was and the
        # next run checks again.
        changed = {target.split("/", 1)[0] for targets in stale.values() for target in targets}
        changed |= {target.split("/", 1)[0] for target in old if target not in outputs}
        check_changed(root, fonts, outputs, changed)
    for path in removed:
        path.unlink(missing_ok=True)
    remove_temporaries(out)
    prune_empty_folders(out, removed)

    stale_targets = {target for targets in stale.values() for target in targets}
    # Up-to-date outputs keep their record, with the times of sources that were only touched.
    record = {t: sources.record(job, old[t]) for t, job in outputs.items()
              if t not in stale_targets}
    errors: list[str] = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {
            pool.submit(make, job, [out / t for t in targets], settings): (job, targets)
            for job, targets in stale.items()
        }
        for future in concurrent.futures.as_completed(futures):
            job, targets = futures[future]
            try:
                future.result()
            except AssetError as error:
                errors.append(str(error))
                continue
            for target in targets:
                record[target] = sources.record(job)
    save_manifest(manifest_path, record)
    if errors:
        raise AssetError("\n".join(sorted(errors)))
    return sum(len(t) for t in stale.values()), len(removed), read


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=Path, help="the folder of the editions")
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="the project folder (default: the one holding this script)")
    parser.add_argument("--fonts", type=Path, default=Path("/usr/share/fonts"),
                        help="where to look for the game font")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--depfile", type=Path, help="list the files read here, for Ninja")
    parser.add_argument("--stamp", type=Path, help="the file that the depfile is for; touched")
    parser.add_argument("--no-check", action="store_true",
                        help="pack without checking the editions' content")
    parser.add_argument("--store-png", type=Path,
                        help="zilun-store-png, to store drawn pictures unfiltered")
    args = parser.parse_args(argv)
    settings = Settings(umask=current_umask(),
                        store_png=str(args.store_png.resolve()) if args.store_png else "")
    if args.depfile and not args.stamp:
        parser.error("--depfile needs --stamp")

    root, out = args.root.resolve(), args.out.resolve()
    if args.stamp:
        args.stamp.unlink(missing_ok=True)
    try:
        made, removed, read = build(root, out, args.fonts, max(1, args.jobs), settings,
                                    not args.no_check)
    except AssetError as error:
        for line in str(error).splitlines():
            print(f"build_assets: {line}", file=sys.stderr)
        return 1
    if made or removed:
        print(f"build_assets: {made} files made, {removed} removed in {display(out)}")
    if args.depfile:
        read.add(Path(__file__).resolve())
        read.add(Path(check_editions.__file__).resolve())
        write_depfile(args.depfile, args.stamp.resolve(), read)
    if args.stamp:
        args.stamp.parent.mkdir(parents=True, exist_ok=True)
        args.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
