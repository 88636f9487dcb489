#!/usr/bin/env bash
# Builds the game, then starts it with the given options (./run.sh --help lists them). Only what
# building and playing need is installed; ./test.sh adds the developers' tools.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh --no-tools
exec build/bin/zilun "$@"
