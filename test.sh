#!/usr/bin/env bash
# Builds everything, then runs the tests (options go to ctest). It installs the developers' tools
# as well, which the checks of a commit use after it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
scripts/build.sh
ctest --preset release -j "$(nproc)" "$@"
