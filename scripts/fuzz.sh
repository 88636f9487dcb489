#!/usr/bin/env bash
# Builds the libFuzzer programs with clang and runs each for a while, several at once.
#
#   scripts/fuzz.sh [-t seconds] [-j jobs] [-B build-folder] [reader...] [-- libFuzzer flag...]
#
# Readers are the names of fuzz/<reader>_fuzz.cpp; none means all. Flags after "--" go to every
# program, e.g. -max_len=65536 to try inputs larger than the largest seed. Each run starts from the
# seeds in fuzz/corpus/<reader>/ and keeps what it learns in <build-folder>/corpus/<reader>/, so a
# second run goes on where the first stopped. Findings land in <build-folder>/findings/<reader>/,
# with the program's report in <build-folder>/logs/<reader>.log. The exit status is 1 when any run
# found something. The build folder is build-fuzz/ beside build/ unless -B names another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

seconds=60
jobs=4
build="$root/build-fuzz"
while getopts "t:j:B:" option; do
    case $option in
        t) seconds=$OPTARG ;;
        j) jobs=$OPTARG ;;
        B) build=$OPTARG ;;
        *) sed -n 4p "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

readers=()
while (($#)) && [[ $1 != -- ]]; do
    readers+=("$1")
    shift
done
(($#)) && shift
extra=("$@")
if ((${#readers[@]} == 0)); then
    for source in "$root"/fuzz/*_fuzz.cpp; do
        name=$(basename "$source" .cpp)
        readers+=("${name%_fuzz}")
    done
fi

source "$root/scripts/common.sh"
need clang++ clang

fresh=()
if made_elsewhere "$build"; then fresh=(--fresh); fi
cmake -S "$root" -B "$build" "${fresh[@]}" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_COMPILER=clang++ -DZILUN_FUZZ=ON >/dev/null
targets=()
for reader in "${readers[@]}"; do targets+=("${reader}_fuzz"); done
mkdir -p "$build/logs"
if ! nice cmake --build "$build" --target "${targets[@]}" >"$build/logs/build.log" 2>&1; then
    tail -n 40 "$build/logs/build.log" >&2
    exit 2
fi

run() {
    local reader=$1
    local corpus="$build/corpus/$reader" findings="$build/findings/$reader"
    mkdir -p "$corpus" "$findings" "$build/logs"
    # The machine is shared, hence nice. A child process does the runs, so that one finding does
    # not end the time. libpng warns on standard error about every damaged picture, millions of
    # lines an hour.
    nice "$build/bin/${reader}_fuzz" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
        "${extra[@]}" "$corpus" "$root/fuzz/corpus/$reader" 2>&1 |
        grep -av '^libpng warning' >"$build/logs/$reader.log" || true
    if [[ -z $(ls -A "$findings") ]]; then
        local last
        last=$(grep -a '^#[0-9]' "$build/logs/$reader.log" | tail -n 1)
        echo "$reader: nothing found in ${seconds}s; $last"
    else
        echo "$reader: FOUND something, see $build/logs/$reader.log and $findings/"
    fi
}

for reader in "${readers[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    run "$reader" &
done
wait
for reader in "${readers[@]}"; do
    if [[ -n $(ls -A "$build/findings/$reader") ]]; then exit 1; fi
done
