#!/usr/bin/env bash
# What a careless or hostile server costs a player: the real game in a real window, fitted to a 720 x 1200
# Xvfb screen, starts on a new save against ostrel-hostile-server for each of its cases and stays on the
# title for 20 s (or --seconds N). For each case it gives the time to the first frame shown, the longest
# gap between two frames after it and once the title is up, the most memory and open files the game held,
# what the banner cache holds, what else the save folder got, and how long the game took to close when
# told to. It measures; it judges nothing.
#   hostile_servers.sh [--seconds N] [CASE...] [BUILD_FOLDER]   # every case, build/release by default
set -euo pipefail

cases=() build='' watched=20
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) watched=$2; shift 2 ;;
    -h | --help) sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 0 ;;
    bound | shared | silent | heavy | lying | notice) cases+=("$1"); shift ;;
    *) build=$1; shift ;;
  esac
done
[ "${#cases[@]}" -gt 0 ] || cases=(bound shared silent heavy lying notice)
what="hostile servers" tools=(ostrel-hostile-server)
source "$(dirname "$0")/real_game.sh"
hostile=$build/bin/ostrel-hostile-server

# Milliseconds from the launch to the first frame shown, the longest gap between two frames after it, and
# the longest once the title is up (6 s after the launch; before it the boot, the splash and the title are
# built, each a frame of 100 to 150 ms whatever the server does).
frames() {
  awk '
    $1 == "start" { launched = $2 }
    $1 != "frame" { next }
    !first { first = $2; last = $2; next }
    {
      if ($2 - last > worst) { worst = $2 - last }
      if (last - launched > 6e6 && $2 - last > worstOnTitle) { worstOnTitle = $2 - last }
      last = $2
    }
    END { printf "%.0f|%.0f|%.0f", (first - launched) / 1000, worst / 1000, worstOnTitle / 1000 }' "$work/frames.log"
}

measure_case() {
  local name=$1 port most_files=0 files started closed
  rm -rf "$work/save" "$work/cache" && mkdir "$work/save" "$work/cache"
  "$hostile" "$name" >"$work/port" &
  hostile_pid=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
  port=$(cat "$work/port")
  XDG_CACHE_HOME=$work/cache OSTREL_FRAME_LOG=$work/frames.log LD_PRELOAD=$preload \
    "$program" --save-dir "$work/save" --server "http://127.0.0.1:$port" >"$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq $((watched * 5))); do
    files=$(find "/proc/$game/fd" -mindepth 1 2>/dev/null | wc -l)
    [ "$files" -le "$most_files" ] || most_files=$files
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null || fail "$name: the game quit by itself: $(tail -n 3 "$work/game.log")"
  local peak
  peak=$(awk '/^VmHWM/ { printf "%.0f", $2 * 1.024 / 1000 }' "/proc/$game/status")
  started=$(date +%s%N)
  kill -TERM "$game"
  wait "$game" || true
  closed=$(date +%s%N)
  game=
  kill "$hostile_pid" 2>/dev/null || true
  wait "$hostile_pid" 2>/dev/null || true
  local cached largest others
  mkdir -p "$work/cache/ostrel"
  cached=$(find "$work/cache/ostrel" -type f -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }')
  largest=$(find "$work/cache/ostrel" -type f -printf '%s\n' | sort -n | tail -n 1)
  others=$(find "$work/save" -type f ! -name 'save.sqlite*' | wc -l)
  echo "$name|$(frames)|$peak|$most_files|$((cached / 1024)) KB, largest $((${largest:-0} / 1024)) KB|$others|$(((closed - started) / 1000000))"
}

echo "| Case | First frame, ms | Longest gap after it, ms | The same once the title is up, ms | Most memory, MB | Most open files | Banner cache | Other files in the save folder | Close, ms |"
echo "|---|---|---|---|---|---|---|---|---|"
for name in "${cases[@]}"; do
  echo "case $name" >&2
  IFS='|' read -r case_name first gap on_title peak files cache others close <<<"$(measure_case "$name")"
  echo "| $case_name | $first | $gap | $on_title | $peak | $files | $cache | $others | $close |"
done
