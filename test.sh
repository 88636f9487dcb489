#!/usr/bin/env bash
# Builds everything, then runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
ctest --preset release -j "$(nproc)" "$@"
