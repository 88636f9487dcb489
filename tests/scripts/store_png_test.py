"""zilun-store-png: the same pixels come back, stored unfiltered; other files are left alone."""

from __future__ import annotations

import os
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

TOOL = os.environ.get("ZILUN_STORE_PNG", "")


def chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def paeth(a: int, b: int, c: int) -> int:
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def encode(rows: list[bytes], width: int, colour_type: int, channels: int) -> bytes:
    """A PNG whose rows take each filter in turn, as an encoder choosing freely might."""
    raw = b""
    previous = bytes(len(rows[0]))
    for y, row in enumerate(rows):
        kind = y % 5
        out = bytearray()
        for i, value in enumerate(row):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            predicted = [0, a, b, (a + b) // 2, paeth(a, b, c)][kind]
            out.append((value - predicted) % 256)
        raw += bytes([kind]) + bytes(out)
        previous = row
    header = struct.pack(">IIBBBBB", width, len(rows), 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def decode(png: bytes) -> tuple[list[int], list[bytes]]:
    """The filter of each row and the rows' bytes, of a file whose rows are all unfiltered."""
    at, data = 8, b""
    width = height = channels = 0
    while at < len(png):
        (length,) = struct.unpack(">I", png[at:at + 4])
        kind, body = png[at + 4:at + 8], png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
            channels = {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels + 1
    rows = [raw[y * stride:(y + 1) * stride] for y in range(height)]
    return [row[0] for row in rows], [row[1:] for row in rows]


@unittest.skipUnless(TOOL, "ZILUN_STORE_PNG names the built program")
class StorePng(unittest.TestCase):
    def test_rows_come_back_unfiltered_with_every_byte(self) -> None:
        for colour_type, channels in ((2, 3), (6, 4)):
            width = 7
            rows = [bytes((x * 37 + y * 11 + c * 90) % 256 for x in range(width)
                          for c in range(channels)) for y in range(11)]
            with tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / "picture.png"
                path.write_bytes(encode(rows, width, colour_type, channels))
                subprocess.run([TOOL, str(path)], check=True)
                filters, stored = decode(path.read_bytes())
                self.assertEqual(filters, [0] * len(rows))
                self.assertEqual(stored, rows)
                self.assertEqual(list(Path(folder).iterdir()), [path])

    def test_other_files_are_left_alone_and_damaged_ones_fail(self) -> None:
        grey = encode([bytes([1, 2, 3])], 3, 0, 1)
        with tempfile.TemporaryDirectory() as folder:
            kept, damaged = Path(folder) / "grey.png", Path(folder) / "cut.png"
            kept.write_bytes(grey)
            good = encode([bytes(range(12))], 4, 2, 3)
            damaged.write_bytes(good[:len(good) - 20])
            self.assertEqual(subprocess.run([TOOL, str(kept)]).returncode, 0)
            self.assertEqual(kept.read_bytes(), grey)
            result = subprocess.run([TOOL, str(damaged)], capture_output=True)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(damaged.read_bytes(), good[:len(good) - 20])


if __name__ == "__main__":
    unittest.main()
