#!/usr/bin/env bash
# The idle CPU share of the game's main window: the real program on a private X server (Xvfb),
# the splash skipped, nothing pressed for 20 seconds while the running line, the clock labels,
# the title marquee and the button animations run. Prints the share of one core it used.
#
#   bench/idle_cpu.sh [BUILD_DIR] [--sound]
#
# With --sound a private PulseAudio server (a null sink) runs too, so the sound stream that
# stays open while the game runs is counted.
set -euo pipefail
build=${1:-build/default}
sound=${2:-}
seconds=20
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build"/game-data/* "$work"/
cp "$build"/app/viktorinus "$work"/
[ -n "${IDLE_SETTINGS:-}" ] && cp "$IDLE_SETTINGS" "$work/Tarvo.ini"
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ "$sound" = --sound ]; then
  pulseaudio --daemonize=no -n --exit-idle-time=-1 --load="module-null-sink sink_name=t" \
    --load="module-native-protocol-unix auth-anonymous=1" >/dev/null 2>&1 &
  sleep 1
fi
Xvfb :$((RANDOM % 500 + 300)) -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xpid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

(cd "$work" && exec ./viktorinus >/dev/null 2>&1) &
pid=$!
# The splash ends on a key.
splash=$(xdotool search --sync --onlyvisible --name ВИКТОРИНУС | head -1)
xdotool windowfocus --sync "$splash" key space 2>/dev/null || xdotool key space
sleep 3  # the main window settles

ticks=$(getconf CLK_TCK)
# utime and stime, fields 14 and 15 of /proc/PID/stat (the name in field 2 has no spaces here).
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
before=$(cpu $pid) xbefore=$(cpu $xpid)
sleep "$seconds"
after=$(cpu $pid) xafter=$(cpu $xpid)
# The X server draws what the game sends, so its share is printed as well.
awk -v a="$after" -v b="$before" -v xa="$xafter" -v xb="$xbefore" -v t="$ticks" -v s="$seconds" \
  'BEGIN { printf "idle CPU over %d s: the game %.2f %%, the X server %.2f %% of one core\n",
           s, 100 * (a - b) / t / s, 100 * (xa - xb) / t / s }'
