#!/usr/bin/env bash
# Builds the game, then starts it with the given options (./run.sh --help lists them). Only what
# building and playing need is installed and built; ./test.sh adds the developers' tools and the
# tests. Paths among the options are read from the caller's folder, as the game itself reads them.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
"$root/scripts/build.sh" --no-tools
exec "$root/build/bin/zilun" "$@"
