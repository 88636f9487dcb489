#!/usr/bin/env bash
# Builds the game, then starts it with the given options (./run.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
if [[ ! -x build/bin/zilun ]]; then
    echo "run.sh: build/bin/zilun was not built (the game's start, src/app/scene/launch.cpp, is missing)" >&2
    exit 1
fi
exec build/bin/zilun "$@"
