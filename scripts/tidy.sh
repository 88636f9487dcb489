#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of src/ and tests/, several at once,
# and prints each finding once. The exit status is 1 when there is any.
#
#   scripts/tidy.sh [-j jobs] [-B build-folder] [path-regex]
#
# The build folder (build/ unless -B names another) must hold compile_commands.json; the presets
# write it. The path regex picks files, e.g. 'src/engine/'.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

jobs=$(nproc)
build="$root/build"
while getopts "j:B:" option; do
    case $option in
        j) jobs=$OPTARG ;;
        B) build=$OPTARG ;;
        *) sed -n 5p "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
files=${1:-"$root/(src|tests)/"}

if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy.sh: $build/compile_commands.json is missing; configure with a preset first" >&2
    exit 2
fi

# The compile commands are GCC's; clang-tidy does not know some of its warning flags.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -quiet -j "$jobs" -p "$build" -extra-arg=-Wno-unknown-warning-option "$files" \
    >"$log" 2>&1 || true

# run-clang-tidy colours its output; the colours go before the findings are picked out.
# Only the tree's own files count: the analyzer also follows paths into the system's headers.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E "^$root/.*: (warning|error): " | sort -u || true)
if [[ -n $findings ]]; then
    echo "$findings"
    echo "tidy.sh: $(wc -l <<<"$findings") findings"
    exit 1
fi
echo "tidy.sh: no findings"
