#!/usr/bin/env python3
"""Fails when a folder of src/ includes from a folder that it may not use.

Each folder sees itself and the folders below it: engine <- framework <- content, services <- game
<- screens <- tools <- app. host sits on engine alone, and only app may include it.
"""

from __future__ import annotations

import re
import sys
from pathlib import Path

# What each folder may include from, besides itself.
USES = {
    "engine": set(),
    "host": {"engine"},
    "framework": {"engine"},
    "content": {"framework"},
    "services": {"framework"},
    "game": {"content", "services"},
    "screens": {"game"},
    "tools": {"screens"},
    "app": {"tools", "host"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def allowed(layer: str) -> set[str]:
    seen = {layer}
    todo = [layer]
    while todo:
        for used in USES[todo.pop()]:
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def layer_of_include(src: Path, source: Path, target: str) -> str | None:
    """The folder of src/ that an include names, or None for a library's header."""
    parts = Path(target).parts
    if parts and parts[0] in USES:
        return parts[0]
    beside = (source.parent / target).resolve()
    if beside.exists() and beside.is_relative_to(src.resolve()):
        return beside.relative_to(src.resolve()).parts[0]
    return None


def check(src: Path) -> list[str]:
    faults = []
    for source in sorted(src.rglob("*")):
        if source.suffix not in (".h", ".hpp", ".cpp", ".cc", ".inl") or not source.is_file():
            continue
        layer = source.relative_to(src).parts[0]
        if layer not in USES:
            faults.append(f"{source}: src/{layer}/ is not a known folder")
            continue
        permitted = allowed(layer)
        lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            used = layer_of_include(src, source, match.group(1))
            if used is not None and used not in permitted:
                faults.append(f"{source}:{number}: {layer}/ may not include {match.group(1)}")
    return faults


def main() -> int:
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    faults = check(src)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
