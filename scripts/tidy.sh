#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of src/ and tests/, several at once,
# and prints each finding once. The exit status is 1 when there is any.
#
#   scripts/tidy.sh [-j jobs] [-B build-folder] [-c branch] [path-regex...]
#
# The build folder (build/ unless -B names another) must hold compile_commands.json; the presets
# write it. A path regex picks files, e.g. 'src/engine/'. -c picks the files of the change instead:
# the sources that differ from where the work left the branch (uncommitted changes too), or on
# the branch itself those of its last commit, with every source that includes a changed header.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
need run-clang-tidy clang-tidy
need clang-tidy clang-tidy

jobs=$(nproc)
build="$root/build"
branch=""
while getopts "j:B:c:" option; do
    case $option in
        j) jobs=$OPTARG ;;
        B) build=$OPTARG ;;
        c) branch=$OPTARG ;;
        *) sed -n 5p "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

# The sources of src/ and tests/ that the change touches, one a line, relative to the root.
changed_sources() {
    local base paths path
    base=$(git -C "$root" merge-base "$branch" HEAD)
    if [[ $base == "$(git -C "$root" rev-parse HEAD)" ]]; then base=$base~1; fi
    mapfile -t paths < <(
        git -C "$root" diff --name-only --diff-filter=d "$base" -- src tests
        git -C "$root" ls-files --others --exclude-standard -- src tests)
    for path in "${paths[@]}"; do
        case $path in
            *.cpp) echo "$path" ;;
            # Headers are included by their path below src/ or tests/; one that no source
            # includes (grep's status 1) adds nothing, and the paths after it still count.
            *.h)
                (cd "$root" && grep -rlF --include='*.cpp' "#include \"${path#*/}\"" src tests) ||
                    (($? == 1))
                ;;
        esac
    done | sort -u
}

# Regular expressions for run-clang-tidy that match exactly the given paths below the root.
as_patterns() {
    python3 -c '
import re, sys
for path in sys.stdin.read().splitlines():
    if path:
        print("^" + re.escape(sys.argv[1] + "/" + path) + "$")' "$root"
}

if [[ -n $branch ]]; then
    # Taken whole before it is used, so that a failure to list the change stops the check.
    sources=$(changed_sources)
    mapfile -t files < <(as_patterns <<<"$sources")
    if ((${#files[@]} == 0)); then
        echo "tidy.sh: the change touches no C++ source"
        exit 0
    fi
    echo "tidy.sh: ${#files[@]} sources"
else
    if (($#)); then
        files=("$@")
    else
        files=("$(python3 -c 'import re, sys; print(re.escape(sys.argv[1]))' "$root")/(src|tests)/")
    fi
fi

if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy.sh: $build/compile_commands.json is missing; configure with a preset first" >&2
    exit 2
fi

# The compile commands are GCC's; clang-tidy does not know some of its warning flags.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -quiet -j "$jobs" -p "$build" -extra-arg=-Wno-unknown-warning-option "${files[@]}" \
    >"$log" 2>&1 || true

# run-clang-tidy colours its output; the colours go before the findings are picked out.
# Only the tree's own files count: the analyzer also follows paths into the system's headers.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" |
    awk -v root="$root/" 'index($0, root) == 1 && /: (warning|error): /' | sort -u)
if [[ -n $findings ]]; then
    echo "$findings"
    echo "tidy.sh: $(wc -l <<<"$findings") findings"
    exit 1
fi
echo "tidy.sh: no findings"
