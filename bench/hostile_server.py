#!/usr/bin/env python3
"""A web server on loopback that answers the game's services the way a hostile one might.

    bench/hostile_server.py MODE [--port-file FILE]

It prints its port (and writes it to FILE), then serves until it is stopped. Every host of
GameData/common/services.json is meant to point at it. MODE chooses the answers:

  lists     every JSON answer and store page is 64 KB of gzip that decodes to 63 MiB of
            {"app":[{},{},...]}: the app lists, the country answer, the version file, the pages
  under     the same, but each just under the size that the game takes of its kind: 16 KiB for
            the country answer, 64 KiB for a version file, 256 KiB for a list, 4 MiB for a page
  pictures  a list of three apps whose icons are a 57-byte PNG whose header claims 8192 x 8192,
            a whole 8192 x 8192 PNG, and a 64 x 64 one
  note      a store page (Xiaomi's) offering 9.9.9 with a release note of eight paragraphs
            (--note-chars N: one paragraph of N characters instead)
"""
import argparse
import gzip
import http.server
import json
import socketserver
import struct
import sys
import zlib


def png(width, height, rows=True):
    """An RGB PNG of one colour; with rows=False only its header, as a few dozen bytes."""

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    if not rows:
        return b"\x89PNG\r\n\x1a\n" + header + chunk(b"IDAT", b"") + chunk(b"IEND", b"")
    packer = zlib.compressobj(9)
    row = b"\x00" + bytes([200, 120, 60]) * width
    data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    return b"\x89PNG\r\n\x1a\n" + header + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def entry(name, icon):
    return {"pic": icon, "title": name, "detail": name,
            "PACKAGE": {"android": "org.example." + name, "ios": name},
            "APPID": {k: name for k in ("taptap", "xiaomi", "huawei", "gp", "appstore")},
            "URL": {"android": "https://example.org/" + name, "ios": ""}}


def xiaomi_page(note):
    return ('<html><div>新版特性</div><p class="pslide">' + note +
            '</p><ul><li>版本</li><li>9.9.9</li></ul></html>').encode()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["lists", "under", "pictures", "note"])
    parser.add_argument("--port-file")
    parser.add_argument("--note-chars", type=int, default=0)
    options = parser.parse_args()

    answers = {}  # path prefix -> (body, gzip-encoded)
    origin = {}
    if options.mode == "lists":
        body = b'{"app":[' + b"{}," * (63 * 2**20 // 3) + b"{}]}"
        packed = gzip.compress(body, 9)
        answers[""] = (packed, True)
    elif options.mode == "under":
        def empty_apps(size):
            return b'{"app":[' + b"{}," * ((size - 16) // 3) + b"{}]}"
        kib = 1024
        answers[""] = (gzip.compress(empty_apps(4096 * kib), 9), True)
        answers["/json"] = (gzip.compress(empty_apps(16 * kib), 9), True)
        answers["/AppVersion"] = (gzip.compress(empty_apps(64 * kib), 9), True)
        for path in ("/AppCenter", "/adbanner"):
            answers[path] = (gzip.compress(empty_apps(256 * kib), 9), True)
    elif options.mode == "pictures":
        answers["/claims.png"] = (png(8192, 8192, rows=False), False)
        answers["/whole.png"] = (png(8192, 8192), False)
        answers["/small.png"] = (png(64, 64), False)
    else:
        if options.note_chars:
            note = "新" * options.note_chars
        else:
            note = "\n".join("这一版修正了提示，也让字轮转得更快更稳，" * 4 for _ in range(8))[:616]
        answers["/details"] = (xiaomi_page(note), False)

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            path = self.path.split("?")[0]
            if options.mode == "pictures" and path.endswith(".json"):
                base = origin["url"]
                apps = [entry("claims", base + "/claims.png"), entry("whole", base + "/whole.png"),
                        entry("small", base + "/small.png")]
                found = (json.dumps({"app": apps}).encode(), False)
            else:
                found = next((answers[p] for p in sorted(answers, key=len, reverse=True)
                              if path.startswith(p)), None)
            if found is None:
                self.send_error(404)
                return
            body, packed = found
            self.send_response(200)
            if packed:
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
        daemon_threads = True

    server = Server(("127.0.0.1", 0), Handler)
    port = server.server_address[1]
    origin["url"] = f"http://127.0.0.1:{port}"
    if options.port_file:
        with open(options.port_file, "w") as out:
            out.write(str(port))
    print(port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
