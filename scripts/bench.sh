#!/usr/bin/env bash
# Measures the game against a bare SDL program that opens the same window, and prints a markdown
# table: start to the first screen drawn and at rest, peak memory, a frame at 1080 × 1920 against a
# frame of the background alone, and what a still screen costs. Everything runs in a real window
# under a private Xvfb display, except the off-screen frames.
#
#     scripts/bench.sh [--build DIR] [--runs N] [--instructions]
#
# --build DIR     use the programs already built in DIR (default: scripts/build.sh, then build/)
# --runs N        runs of each start-up measure (default 20)
# --instructions  also count a frame's instructions with valgrind --tool=callgrind, which are the
#                 same however loaded the machine is (a few minutes more)
#
# Timings on a loaded machine vary; the table carries the load average it was measured under.
set -euo pipefail
cd "$(dirname "$0")/.."

build=""
runs=20
instructions=false
while (($#)); do
    case $1 in
        --build) build=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --instructions) instructions=true; shift ;;
        -h | --help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "scripts/bench.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
if [[ -z $build ]]; then
    scripts/build.sh >/dev/null
    build=build
fi
bin=$(cd "$build/bin" && pwd)
for program in zilun zilun-bare zilun-renderer-bench; do
    [[ -x $bin/$program ]] || { echo "scripts/bench.sh: $bin/$program is not built" >&2; exit 1; }
done
for tool in Xvfb hyperfine /usr/bin/time; do
    command -v "$tool" >/dev/null || {
        echo "scripts/bench.sh: $tool is missing (scripts/packages.txt lists it)" >&2
        exit 1
    }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display tall enough that a 1080 × 1920 window is not shrunk to fit it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1200x2100x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "scripts/bench.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

data="$work/player"
game=("$bin/zilun" --data "$data")
# The first run makes the player's folder; the measured ones start as a returning player does.
ZILUN_EXIT_WHEN_STILL=1 "${game[@]}" >/dev/null 2>&1

json_field() { # FILE INDEX FIELD: a hyperfine result, in milliseconds
    python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]
print(round(r[sys.argv[3]]*1000, 1))' "$@"
}

# Start to the first screen drawn and at rest. The game's run also holds its own 0.1 s wait before
# a portrait start, and the one frame that shows the screen unchanged.
ZILUN_EXIT_WHEN_STILL=1 hyperfine -N --style none --warmup 2 --runs "$runs" \
    --export-json "$work/start.json" "$bin/zilun-bare" "${game[*]}" >/dev/null
bare_start=$(json_field "$work/start.json" 0 mean)
bare_start_sd=$(json_field "$work/start.json" 0 stddev)
game_start=$(json_field "$work/start.json" 1 mean)
game_start_sd=$(json_field "$work/start.json" 1 stddev)

# Start to the first screen drawn: to the game's last frame drawn before it came to rest, and to
# the bare program's one frame shown, each line timed as it arrives. Median of the runs.
first_screen_ms() { # MARK COMMAND...
    ZILUN_EXIT_WHEN_STILL=1 ZILUN_BARE_VERBOSE=1 python3 - "$runs" "$@" <<'EOF'
import statistics, subprocess, sys, time
runs, mark, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
times = []
for _ in range(runs):
    start = time.monotonic()
    process = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    last = None
    for line in process.stderr:
        if mark in line:
            last = time.monotonic()
    if process.wait() != 0 or last is None:
        sys.exit(f"scripts/bench.sh: {command[0]} did not draw its first screen")
    times.append((last - start) * 1000)
print(round(statistics.median(times), 1), round(statistics.stdev(times), 1))
EOF
}
read -r bare_first bare_first_sd < <(first_screen_ms 'frame shown' "$bin/zilun-bare")
read -r game_first game_first_sd < <(first_screen_ms 'renderer: frame' "${game[@]}" --verbose)

peak_kib() { # COMMAND...: the largest resident set seen, of the median of five runs
    for _ in 1 2 3 4 5; do
        ZILUN_EXIT_WHEN_STILL=1 /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1
        cat "$work/rss"
    done | sort -n | sed -n 3p
}
bare_rss=$(peak_kib "$bin/zilun-bare" 540x960)
game_rss=$(peak_kib "${game[@]}" --size 540x960)

# A still screen: started, left 3 s to settle, then watched for 10 s.
"${game[@]}" --verbose 2>"$work/idle.log" >/dev/null &
game_pid=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
frames() { grep -c 'renderer: frame .* drawn' "$work/idle.log" || true; }
ticks_before=$(ticks)
frames_before=$(frames)
sleep 10
ticks_after=$(ticks)
frames_after=$(frames)
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
idle_cpu=$(python3 -c "print(round(100 * ($ticks_after - $ticks_before) / $(getconf CLK_TCK) / 10, 2))")
idle_frames=$((frames_after - frames_before))

# Frames: in the window (drawn and shown) and off the screen, each waited for until drawn.
"$bin/zilun-renderer-bench" --benchmark_filter='DrawAndPresentFrame|^DrawFrame' \
    --benchmark_min_time=2 --benchmark_format=json >"$work/frames.json" 2>/dev/null
frame_ms() { # NAME: the bench's wall time in milliseconds
    python3 -c 'import json,sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"] == sys.argv[2]: print(round(b["real_time"], 1))' "$work/frames.json" "$1"
}
window_background=$(frame_ms DrawAndPresentFrame/0/real_time)
window_game=$(frame_ms DrawAndPresentFrame/1/real_time)
offscreen_background=$(frame_ms DrawFrame/0/real_time)
offscreen_game=$(frame_ms DrawFrame/1/real_time)

count_frame() { # FILTER ENV...: instructions per frame, rasterised on the calling thread
    local filter=$1 out
    shift
    out=$(mktemp "$work/callgrind.XXXX")
    env "$@" LP_NUM_THREADS=0 valgrind --tool=callgrind --callgrind-out-file="$out" \
        --collect-atstart=no --toggle-collect='*DrawChangedFrame*' \
        "$bin/zilun-renderer-bench" --benchmark_filter="$filter" --benchmark_min_time=1 \
        >/dev/null 2>&1
    python3 - "$out" <<'EOF'
import re, sys
lines = open(sys.argv[1]).read().split("\n")
names, total, calls = {}, 0, 0
for i, line in enumerate(lines):
    named = re.match(r"c?fn=\((\d+)\) (.*)", line)
    if named:
        names[named.group(1)] = named.group(2)
    if line.startswith("summary:"):
        total = int(line.split()[1])
    called = re.match(r"cfn=\((\d+)\)", line)
    if called and "DrawChangedFrame" in names.get(called.group(1), ""):
        calls += int(lines[i + 1].split("=")[1].split()[0])
print(round(total / max(calls, 1) / 1e6, 1))
EOF
}
if $instructions; then
    counts=()
    count_frame '^DrawAndPresentFrame/0' >"$work/i.wb" &
    counts+=($!)
    count_frame '^DrawAndPresentFrame/1' >"$work/i.wg" &
    counts+=($!)
    count_frame '^DrawFrame/0' SDL_VIDEODRIVER=offscreen >"$work/i.ob" &
    counts+=($!)
    count_frame '^DrawFrame/1' SDL_VIDEODRIVER=offscreen >"$work/i.og" &
    counts+=($!)
    wait "${counts[@]}"
fi

ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
cat <<EOF
| measure | bare SDL | Zilun | ratio | target |
|---|---|---|---|---|
| start to the first screen drawn (median) | ${bare_first} ± ${bare_first_sd} ms | ${game_first} ± ${game_first_sd} ms, less its 0.1 s wait: $(python3 -c "print(round($game_first - 100, 1))") ms | $(ratio "($game_first - 100)" "$bare_first") | at most 1.5 |
| start, first screen at rest, and exit (hyperfine, mean) | ${bare_start} ± ${bare_start_sd} ms | ${game_start} ± ${game_start_sd} ms | $(ratio "$game_start" "$bare_start") | |
| peak memory at 540 × 960, first screen | $((bare_rss / 1024)) MiB | $((game_rss / 1024)) MiB | $(ratio "$game_rss" "$bare_rss") | at most 1.5 |
| a game frame at 1080 × 1920, in the window | ${window_background} ms (background alone) | ${window_game} ms | $(ratio "$window_game" "$window_background") | at most 3 |
| a game frame at 1080 × 1920, off the screen | ${offscreen_background} ms (background alone) | ${offscreen_game} ms | $(ratio "$offscreen_game" "$offscreen_background") | |
EOF
if $instructions; then
    cat <<EOF
| the same frames in instructions (callgrind), in the window | $(cat "$work/i.wb") M (background alone) | $(cat "$work/i.wg") M | $(ratio "$(cat "$work/i.wg")" "$(cat "$work/i.wb")") | at most 3 |
| the same frames in instructions (callgrind), off the screen | $(cat "$work/i.ob") M (background alone) | $(cat "$work/i.og") M | $(ratio "$(cat "$work/i.og")" "$(cat "$work/i.ob")") | |
EOF
fi
cat <<EOF
| a still screen, 10 s in the window | | ${idle_frames} frames drawn, ${idle_cpu}% of a core | | no frames; under 2% |

Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores under Xvfb with Mesa's llvmpipe;
load average ${load_before} before and ${load_after} after.
EOF
