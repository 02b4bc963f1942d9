# Shared by the bench scripts (sourced): a private X server (Xvfb), the game in a folder of its
# own, and what a process has used. Everything lives in $bench_work and goes when the script
# ends, with every process it started.
bench_work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$bench_work"' EXIT
export XDG_RUNTIME_DIR="$bench_work/run" HOME="$bench_work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Starts the X server (a 1024 x 768 screen unless told); DISPLAY names it, xpid is its process.
start_x() {  # [WIDTHxHEIGHT]
  : >"$bench_work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$bench_work/display" 2>/dev/null &
  xpid=$!
  for _ in $(seq 100); do [ -s "$bench_work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$bench_work/display")"
}

# The game's folder, as the play command prepares it: the build's data and the program.
prepare_game() {  # BUILD_DIR
  mkdir -p "$bench_work/game"
  cp "$1"/game-data/* "$bench_work/game/"
  cp "$1"/app/viktorinus "$bench_work/game/"
}

# The splash ends on a key; then the main window settles.
end_splash() {
  local splash
  splash=$(xdotool search --sync --onlyvisible --name ВИКТОРИНУС | head -1)
  xdotool windowfocus --sync "$splash" key space 2>/dev/null || xdotool key space
  sleep 3
}

# CPU time a process has used so far, in clock ticks: utime and stime, fields 14 and 15 of
# /proc/PID/stat (the name in field 2 has no spaces here).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The share of one core, in per cent, of ticks used over seconds.
cpu_share() {  # TICKS SECONDS
  awk -v d="$1" -v t="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.2f", 100 * d / t / s }'
}
