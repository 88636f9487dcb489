#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format; with --check, only says which differ.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
need clang-format clang-format
if [[ ${1:-} == --check ]]; then
    mode=(--dry-run --Werror)
else
    mode=(-i)
fi
find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r clang-format "${mode[@]}"
