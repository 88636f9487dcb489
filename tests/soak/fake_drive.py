#!/usr/bin/env python3
"""A stand-in for zilun-drive that speaks its protocol and commits one fault on demand.

The screen holds a button that wins a level (coins +1, the first place's won level +1) and one
that spends coins. ZILUN_FAKE_FAULT picks the fault, which comes on the fifth tap:

  handler-error  the answer counts an ended handler
  coins          the coins drop below zero
  progress       the won level drops
  sanitizer      a sanitizer report on standard error, then an abort
  stuck          a pop-up that neither back nor its close button removes
  forget         keys reach the disk only at a clean quit, so a kill loses them
"""

import argparse
import json
import os
import sys
from pathlib import Path

FAULT = os.environ.get("ZILUN_FAKE_FAULT", "")
GOLD, FINISH = "KEY_GAME_GOLD", "KEY_GAME_LEVEL_PLACE_FINISH0"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", required=True)
    parser.add_argument("--edition")
    parser.add_argument("--seed")
    parser.add_argument("--tablet", action="store_true")
    args = parser.parse_args()

    store = Path(args.data) / "fake.json"
    keys = json.loads(store.read_text()) if store.exists() else {GOLD: 10}
    state = {"errors": 0, "taps": 0, "stuck": False}

    def save():
        # Written whole and renamed over the old file, so that a kill leaves one or the other.
        part = store.with_suffix(".part")
        part.write_text(json.dumps(keys))
        os.replace(part, store)

    def objects():
        found = [{"id": 1, "parent": None, "name": "Canvas", "components": ["Canvas"],
                  "rect": [0, 0, 1080, 1920]},
                 {"id": 2, "parent": 1, "name": "BtnWin", "components": ["Button"],
                  "rect": [0, 0, 1080, 960], "onClick": "OnClickBtnWin"},
                 {"id": 3, "parent": 1, "name": "BtnSpend", "components": ["Button"],
                  "rect": [0, 960, 1080, 960], "onClick": "OnClickBtnSpend"}]
        if state["stuck"]:
            found += [{"id": 4, "parent": 1, "name": "UIPopStuck", "components": [],
                       "rect": [0, 0, 1080, 1920]},
                      {"id": 5, "parent": 4, "name": "BtnClose", "components": ["Button"],
                       "rect": [400, 800, 200, 200], "onClick": "OnClickBtnClose"}]
        return found

    def tap(y):
        state["taps"] += 1
        if state["taps"] == 5:
            if FAULT == "handler-error":
                state["errors"] += 1
            elif FAULT == "coins":
                keys[GOLD] = -3
            elif FAULT == "progress":
                keys[FINISH] = keys.get(FINISH, -1) - 2
            elif FAULT == "sanitizer":
                sys.stderr.write("==1==ERROR: AddressSanitizer: heap-use-after-free\n")
                sys.stderr.flush()
                os.abort()
            elif FAULT == "stuck":
                state["stuck"] = True
        if state["stuck"]:
            return
        if y < 960:
            keys[FINISH] = keys.get(FINISH, -1) + 1
            keys[GOLD] = keys.get(GOLD, 0) + 1
        elif keys.get(GOLD, 0) > 0:
            keys[GOLD] -= 1
        if FAULT != "forget":
            save()

    for line in sys.stdin:
        words = line.split()
        answer = {"ok": True}
        verb = words[0] if words else ""
        if verb in ("tap", "up"):
            tap(float(words[2]))
        elif verb == "dump":
            answer["objects"], answer["opened"] = objects(), []
        elif verb == "get":
            answer["value"] = keys.get(words[1])
        elif verb == "quit":
            save()
            break
        elif verb not in ("wait", "down", "move", "back", "resize", "shot"):
            answer = {"ok": False, "error": f"unknown command {verb}"}
        answer["errors"] = state["errors"]
        print(json.dumps(answer), flush=True)
    save()


if __name__ == "__main__":
    main()
