#!/usr/bin/env python3
"""Makes the files of an installed editions folder that hold the same bytes one file again.

The asset build shares a file between editions through hard links; an install copies each name
separately, which would multiply the size of the shared art by the number of editions.
"""

from __future__ import annotations

import hashlib
import os
import sys
from pathlib import Path


def digest(path: Path) -> str:
    sha = hashlib.sha256()
    with path.open("rb") as file:
        for block in iter(lambda: file.read(1 << 20), b""):
            sha.update(block)
    return sha.hexdigest()


def link_copies(root: Path) -> tuple[int, int]:
    """Returns how many files became links and how many bytes that saved."""
    by_size: dict[int, list[Path]] = {}
    for path in sorted(root.rglob("*")):
        if path.is_file() and not path.is_symlink():
            by_size.setdefault(path.stat().st_size, []).append(path)
    linked = saved = 0
    for size, paths in by_size.items():
        if len(paths) < 2 or size == 0:
            continue
        first: dict[str, Path] = {}
        for path in paths:
            kept = first.setdefault(digest(path), path)
            if kept == path or os.path.samefile(kept, path):
                continue
            # Through a temporary name, so that a failure leaves the copy in place.
            temporary = path.with_name(path.name + ".link")
            os.link(kept, temporary)
            os.replace(temporary, path)
            linked += 1
            saved += size
    return linked, saved


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: link_copies.py EDITIONS_FOLDER", file=sys.stderr)
        return 2
    root = Path(sys.argv[1])
    if not root.is_dir():
        print(f"link_copies.py: {root} is not a folder", file=sys.stderr)
        return 1
    linked, saved = link_copies(root)
    print(f"-- Linked {linked} copies in {root}, saving {saved / (1 << 20):.0f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
