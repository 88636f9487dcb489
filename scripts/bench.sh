#!/usr/bin/env bash
# Measures the game against a bare SDL program that opens the same window, and prints a markdown
# table: start to the first screen drawn and at rest, peak memory on the first screen and in a
# level, a frame at 1080 × 1920 against a frame of the background alone, what a still screen
# costs, what hostile web answers cost the home against the plain home, and how the heap grows
# over 500 levels once every picture has been seen. Everything runs in a real window under a
# private Xvfb display, except the off-screen frames and the levels.
#
#     scripts/bench.sh [--build DIR] [--runs N] [--instructions] [--levels N]
#
# --build DIR     use the programs already built in DIR (default: scripts/build.sh, then build/)
# --runs N        runs of each start-up measure (default 20)
# --instructions  also count a frame's instructions with valgrind --tool=callgrind, which are the
#                 same however loaded the machine is (a few minutes more)
# --levels N      levels played after every picture has been seen, for the heap (default 500)
#
# Timings on a loaded machine vary; the table carries the load average it was measured under.
set -euo pipefail
cd "$(dirname "$0")/.."

build=""
runs=20
instructions=false
levels=500
while (($#)); do
    case $1 in
        --build) build=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --instructions) instructions=true; shift ;;
        --levels) levels=$2; shift 2 ;;
        -h | --help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "scripts/bench.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
if [[ -z $build ]]; then
    scripts/build.sh >/dev/null
    build=build
fi
bin=$(cd "$build/bin" && pwd)
for program in zilun zilun-drive zilun-bare zilun-renderer-bench zilun-heap-bench zilun-bench; do
    [[ -x $bin/$program ]] || { echo "scripts/bench.sh: $bin/$program is not built" >&2; exit 1; }
done
for tool in Xvfb hyperfine /usr/bin/time xdotool; do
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

# Peak memory in a level: the game led by the mouse from the home screen through the place and
# level lists into the first level, and left there to settle. The road, the centres of what is
# tapped, is found first with zilun-drive at the same size on a copy of the player's folder.
cp -r "$data" "$work/road-player"
python3 - "$bin/zilun-drive" "$work/road-player" >"$work/road" <<'EOF'
import json, subprocess, sys
drive = subprocess.Popen([sys.argv[1], "--data", sys.argv[2], "--size", "540x960"],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
def send(line):
    drive.stdin.write(line + "\n")
    drive.stdin.flush()
    return json.loads(drive.stdout.readline())
send("wait 3")
for handler in ("OnClickBtnPlay", "OnItemClick", "OnItemClick"):
    found = [o for o in send("dump")["objects"] if o.get("onClick") == handler]
    if not found:
        sys.exit(f"scripts/bench.sh: no {handler} on the road into a level")
    x, y, w, h = found[0]["rect"]
    print(round(x + w / 2), round(y + h / 2))
    send(f"tap {round(x + w / 2)} {round(y + h / 2)}")
    send("wait 3")
if not any("LetterItem" in o["components"] for o in send("dump")["objects"]):
    sys.exit("scripts/bench.sh: the road did not lead into a level")
send("quit")
EOF
level_kib() { # the peak resident set of one run into a level
    "${game[@]}" --size 540x960 >/dev/null 2>&1 &
    game_pid=$!
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "scripts/bench.sh: the game showed no window" >&2; exit 1; }
    sleep 3
    while read -r x y; do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 3
    done <"$work/road"
    awk '/VmHWM/ {print $2}' "/proc/$game_pid/status"
    kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
level_rss=$(for _ in 1 2 3 4 5; do level_kib; done | sort -n | sed -n 3p)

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

# Hostile web answers: the home at 540 × 960 with every host of the services pointed at a loopback
# server (bench/hostile_server.py), against the plain home of the same channel, its hosts blank as
# shipped. Each run ends once the home is at rest and no transfer is under way. Of five runs: the
# median peak memory, and the least of their longest frames after the first screen is shown, so
# that the spikes of a busy machine do not hide what the answers cost (a stall that they cause
# comes in every run).
# A subshell of its own, whose end (a failure too) takes its server down with it.
hostile_home() ( # MODE CHANNEL: "peak-KiB longest-ms"; with no MODE the hosts stay blank
    local mode=$1 channel=$2 port="" runs=() server_pid=""
    trap '[[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null' EXIT
    if [[ -n $mode ]]; then
        rm -f "$work/port"
        python3 bench/hostile_server.py "$mode" --port-file "$work/port" >/dev/null 2>&1 &
        server_pid=$!
        for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.1; done
        [[ -s $work/port ]] || { echo "scripts/bench.sh: the hostile server did not start" >&2; exit 1; }
        port=$(cat "$work/port")
    fi
    rm -rf "$work/hostile-assets"
    cp -r "$build/editions/idiom/assets" "$work/hostile-assets"
    python3 - "$work/hostile-assets/GameData/common" "$channel" "$port" <<'EOF'
import json, sys
folder, channel, port = sys.argv[1:]
settings = json.load(open(f"{folder}/services.json"))
if port:
    settings["hosts"] = {key: f"http://127.0.0.1:{port}" for key in settings["hosts"]}
json.dump(settings, open(f"{folder}/services.json", "w"))
json.dump({"channel_android": channel}, open(f"{folder}/channel.json", "w"))
EOF
    for _ in 1 2 3 4 5; do
        rm -rf "$work/hostile-player"
        ZILUN_EXIT_WHEN_STILL=1 ZILUN_LONGEST_FRAME=1 /usr/bin/time -f 'peak %M' -o "$work/rss" \
            "$bin/zilun" --data "$work/hostile-player" --size 540x960 --assets "$work/hostile-assets" \
            2>"$work/hostile.log" >/dev/null
        runs+=("$(sed -n 's/^peak //p' "$work/rss") $(sed -n 's/^zilun: longest frame \([0-9.]*\) ms/\1/p' "$work/hostile.log")")
    done
    if [[ -n $server_pid ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        server_pid=""
    fi
    printf '%s\n' "${runs[@]}" | python3 -c 'import statistics, sys
rows = [line.split() for line in sys.stdin]
print(int(statistics.median(int(r[0]) for r in rows)), min(float(r[1]) for r in rows))'
)
declare -A plain
plain[taptap]=$(hostile_home "" taptap)
plain[huawei]=$(hostile_home "" huawei)
hostile_row() { # MODE CHANNEL DESCRIPTION: two table rows
    local kib frame plain_kib plain_frame
    read -r kib frame < <(hostile_home "$1" "$2")
    read -r plain_kib plain_frame <<<"${plain[$2]}"
    echo "| peak memory at 540 × 960, the home with $3 | | $((kib / 1024)) MiB (plain home: $((plain_kib / 1024)) MiB) | $(python3 -c "print(f'{$kib / $plain_kib:.2f}')") | |"
    echo "| the longest frame after the first screen, the home with $3 | | ${frame} ms (plain home: ${plain_frame} ms) | $(python3 -c "print(f'{$frame / $plain_frame:.2f}')") | |"
}
# What one downloaded icon costs the frame it arrives in (bench/picture_bench.cpp).
"$bin/zilun-bench" --benchmark_filter='DownloadedIcon' --benchmark_format=json \
    >"$work/icons.json" 2>/dev/null
icon_time() { # NAME DIGITS: the bench's wall time, rounded
    python3 -c 'import json,sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"] == sys.argv[2]: print(round(b["real_time"], int(sys.argv[3])))' \
        "$work/icons.json" "$@"
}
hostile_rows=$(
    echo "| a downloaded icon for the home's strip, decoded near its drawn size and rounded | | $(icon_time BM_DownloadedIcon/1024/real_time 1) ms for 1024 × 1024 of noise (4.2 MB), $(icon_time BM_DownloadedIcon/256/real_time 1) ms for 256 × 256; $(icon_time BM_DownloadedIconThatClaimsTooMuch 1) µs to refuse 57 bytes that claim 8192 × 8192 | | |"
    hostile_row lists taptap 'every web answer 64 KB of gzip that decodes to 63 MiB of `{"app":[{},…]}`, channel taptap'
    hostile_row lists huawei 'the same answers, channel huawei (the version file too)'
    hostile_row under taptap 'each answer just under the size its kind is allowed, of the same empty entries'
    hostile_row pictures taptap 'icons that claim 8192 × 8192: 57 bytes of header alone, and a whole 8192 × 8192 PNG'
)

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

# Heap growth: every level of the edition played once, so that every picture has been seen, then
# the levels more, each drawn off the screen and waited for (bench/heap/level_heap.cpp). Once with
# llvmpipe, as the game draws here, and once with Mesa's softpipe, another driver's memory beside
# the same game's (a few minutes).
mib() { python3 -c "print(f'{$1 / 2**20:.${2:-1}f}')"; }
heap_row() { # DRIVER: a table row
    GALLIUM_DRIVER=$1 ZILUN_HEAP_LEVELS=$levels SDL_VIDEODRIVER=offscreen \
        "$bin/zilun-heap-bench" >"$work/heap.log" 2>&1 ||
        { tail -20 "$work/heap.log" >&2; echo "scripts/bench.sh: zilun-heap-bench failed" >&2; exit 1; }
    heap_field() { sed -n "s/^$1: \([0-9]*\).*/\1/p" "$work/heap.log"; }
    local seen after all lost low high
    seen=$(heap_field 'heap in use then')
    after=$(heap_field 'heap in use after them')
    all=$(heap_field 'levels to see every picture')
    lost=$(heap_field 'levels not won')
    read -r low high < <(sed -n 's/^heap lowest and highest over them: \([0-9]*\) \([0-9]*\).*/\1 \2/p' "$work/heap.log")
    echo "| heap growth over ${levels} levels after the ${all} that show every picture, with $1 (${lost} not won) | | $(mib "($after - $seen)" 2) MiB, from $(mib "$seen") to $(mib "$after") MiB; between $(mib "$low") and $(mib "$high") MiB on the way | | under 5 MiB |"
    cp "$work/heap.log" "$work/heap-$1.log"
}
heap_llvmpipe=$(heap_row llvmpipe)
heap_softpipe=$(heap_row softpipe)
# The player's folder after those levels, the game still running: its preferences' log included.
read -r folder_bytes log_bytes < <(sed -n "s/^player folder after them: \([0-9]*\) bytes, the preferences' log \([0-9]*\).*/\1 \2/p" "$work/heap-llvmpipe.log")
rest_bytes=$(sed -n 's/^player folder once the game has ended: \([0-9]*\).*/\1/p' "$work/heap-llvmpipe.log")
folder_row="| the player's folder after those levels, in play | | $((folder_bytes / 1024)) KiB, of which $((log_bytes / 1024)) KiB the preferences' log; $((rest_bytes / 1024)) KiB once the game has ended | | under 256 KiB |"

ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
cat <<EOF
| measure | bare SDL | Zilun | ratio | target |
|---|---|---|---|---|
| start to the first screen drawn (median) | ${bare_first} ± ${bare_first_sd} ms | ${game_first} ± ${game_first_sd} ms, less its 0.1 s wait: $(python3 -c "print(round($game_first - 100, 1))") ms | $(ratio "($game_first - 100)" "$bare_first") | at most 1.5 |
| start, first screen at rest, and exit (hyperfine, mean) | ${bare_start} ± ${bare_start_sd} ms | ${game_start} ± ${game_start_sd} ms | $(ratio "$game_start" "$bare_start") | |
| peak memory at 540 × 960, first screen | $((bare_rss / 1024)) MiB | $((game_rss / 1024)) MiB | $(ratio "$game_rss" "$bare_rss") | at most 1.5 |
| peak memory at 540 × 960, in the first level | $((bare_rss / 1024)) MiB | $((level_rss / 1024)) MiB | $(ratio "$level_rss" "$bare_rss") | at most 1.5 |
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
${hostile_rows}
${heap_llvmpipe}
${heap_softpipe}
${folder_row}

Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores under Xvfb with Mesa's llvmpipe;
load average ${load_before} before and ${load_after} after.
EOF
