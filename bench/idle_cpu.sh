#!/usr/bin/env bash
# The idle CPU share of the game's main window: the real program on a private X server (Xvfb),
# the splash skipped, nothing pressed for 20 seconds while the running line, the clock labels,
# the title marquee and the button animations run. Prints the share of one core it used.
#
#   bench/idle_cpu.sh [BUILD_DIR] [--sound]
#
# With --sound a private PulseAudio server (a null sink) runs too, so the sound stream that
# stays open while the game runs is counted. bench/measure.sh measures more, beside another
# game.
set -euo pipefail
build=${1:-build/default}
sound=${2:-}
seconds=20
source "$(dirname "$0")/xlib.sh"

prepare_game "$build"
[ -n "${IDLE_SETTINGS:-}" ] && cp "$IDLE_SETTINGS" "$bench_work/game/Tarvo.ini"
if [ "$sound" = --sound ]; then
  pulseaudio --daemonize=no -n --exit-idle-time=-1 --load="module-null-sink sink_name=t" \
    --load="module-native-protocol-unix auth-anonymous=1" >/dev/null 2>&1 &
  sleep 1
fi
start_x

(cd "$bench_work/game" && exec ./viktorinus >/dev/null 2>&1) &
pid=$!
end_splash

before=$(cpu_ticks $pid) xbefore=$(cpu_ticks $xpid)
sleep "$seconds"
after=$(cpu_ticks $pid) xafter=$(cpu_ticks $xpid)
# The X server draws what the game sends, so its share is printed as well.
echo "idle CPU over $seconds s: the game $(cpu_share $((after - before)) $seconds) %," \
  "the X server $(cpu_share $((xafter - xbefore)) $seconds) % of one core"
