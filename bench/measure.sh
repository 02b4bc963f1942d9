#!/usr/bin/env bash
# The game's figures beside another Qt Widgets game of the same machine (KMines, a yardstick
# only), in one run on one private X server (Xvfb):
#   - start to first window: from starting the program to its first window being mapped, in ms
#   - peak memory: the most resident memory of the program while it started and idled, in MB
#   - idle CPU: the share of one core over 20 s in the main window, every timer running
#   - the cost of each tick of the game's main window (bench/presentation_bench on that X
#     server): the 1000, 333, 150 and 50 ms jobs and the clock that carries them
#   - the game's figures again full screen on a 1920 x 1080 screen
# It prints figures; it judges nothing.
#
#   bench/measure.sh [BUILD_DIR] [RUNS]
#
# KMines is installed when missing (Debian package kmines).
set -euo pipefail
build=$(realpath "${1:-build/default}")
runs=${2:-3}
seconds=20
source "$(dirname "$0")/xlib.sh"

yardstick=/usr/games/kmines
if [ ! -x "$yardstick" ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get install -y -q kmines >/dev/null
fi
prepare_game "$build"
start_x
# A session bus of their own, as on a desktop: KMines does not start without one.
dbus-daemon --session --nofork --print-address=3 3>"$bench_work/bus" 2>/dev/null &
for _ in $(seq 100); do [ -s "$bench_work/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$bench_work/bus")

# Starts a program; $pid is its process, $first the milliseconds until its first window was
# mapped. The X server reports every window mapped anywhere to a client watching the root.
start_watched() {  # DIR PROGRAM
  local maps="$bench_work/maps" events="$bench_work/events" start xev reader
  : >"$maps"
  rm -f "$events"
  mkfifo "$events"
  # Each event is stamped as it arrives.
  while read -r line; do
    [[ $line == MapNotify* ]] && echo "$EPOCHREALTIME" >>"$maps"
  done <"$events" &
  reader=$!
  stdbuf -oL xev -root -event substructure >"$events" 2>/dev/null &
  xev=$!
  sleep 0.5  # the watcher is listening
  start=$EPOCHREALTIME
  (cd "$1" && exec "$2" >/dev/null 2>&1) &
  pid=$!
  for _ in $(seq 400); do [ -s "$maps" ] && break; sleep 0.01; done
  kill "$xev" "$reader" 2>/dev/null || true
  wait "$xev" "$reader" 2>/dev/null || true
  first=$(awk -v a="$start" -v b="$(head -1 "$maps")" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
}

# One program: first window, then idle in its main window, then its peak memory.
measure() {  # NAME DIR PROGRAM
  local before after
  start_watched "$2" "$3"
  if [ "$1" = viktorinus ]; then end_splash; else sleep 3; fi
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  local peak
  peak=$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  local now
  now=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  printf "%-11s first window %5s ms   RSS peak %6s MB, idle %6s MB   idle CPU %5s %%\n" \
    "$1" "$first" "$peak" "$now" "$(cpu_share $((after - before)) $seconds)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

kmines_dir="$bench_work/kmines"
mkdir -p "$kmines_dir"
for run in $(seq "$runs"); do
  echo "run $run"
  measure viktorinus "$bench_work/game" ./viktorinus
  measure kmines "$kmines_dir" "$yardstick"
done

# The benchmark runs as the game does: X shared memory off (see app/main.cpp).
ticks() {  # FILTER
  QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 QT_XCB_GL_INTEGRATION=none \
    "$build/bench/presentation_bench" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_filter="$1" 2>/dev/null |
    awk '/_mean/ { sub(/_mean$/, "", $1); printf "  %-30s %7s %s wall, %7s %s CPU\n", $1, $2, $3, $4, $5 }'
}
echo "cost of a tick of the game's main window on the X server (mean of 3 repetitions):"
ticks -FullScreen

# Full screen on a 1920 x 1080 screen, as the player leaves it with F11: the game keeps that
# in Windows.cfg and comes back so.
kill "$xpid"
wait "$xpid" 2>/dev/null || true
start_x 1920x1080
echo "Form1 0 0 1920 1080 full" >"$bench_work/game/Windows.cfg"
echo "full screen at 1920 x 1080"
for run in $(seq "$runs"); do
  measure viktorinus "$bench_work/game" ./viktorinus
done
ticks FullScreen
