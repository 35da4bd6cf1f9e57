#!/usr/bin/env bash
# What a player sees stall when changing screens: the real game in a real window, fitted to a 720 x 1200
# Xvfb screen, on a save with everything built. xdotool walks it through the first visit of each screen
# from the tower (the tower itself from the daily bonus), back, and a second visit. For each change it
# gives the longest gap between two frames shown in the 3 s after the game read the tap, and the memory
# the game holds once it has visited every screen. It measures; it judges nothing.
#   screen_changes.sh [--runs N] [--shots FOLDER] [BUILD_FOLDER]   # build/release by default
set -euo pipefail

runs=3 shots='' build=''
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --shots) shots=$(realpath "$2"); shift 2 ;;
    -h | --help) sed -n '2,7s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) build=$1; shift ;;
  esac
done
what="screen changes" tools=(ostrel-replay)
source "$(dirname "$0")/real_game.sh"
replay=$build/bin/ostrel-replay

# How long each change is watched, and how long the screen then stays before the next tap.
watched=3 shown=3.5

# One round of the walk: what is reached, how, and by which tap or key. Points are design points from
# the lower left of the 480 x 800 area, which fills the 3:5 window.
walk=(
  "vehicle bay|visit|tap 128 741" "vehicle bay|back|key"
  "workshop|visit|tap 261 758" "workshop|back|key"
  "barracks|visit|tap 350 60" "barracks|back|key"
  "enhance centre|visit|tap 92 557" "enhance centre|back|key"
  "command centre|visit|tap 349 758" "command centre|back|key"
  "patrol|visit|tap 455 680" "patrol|back|key"
  "shop|visit|tap 340 678" "shop|back|key"
  "options|visit|tap 440 760" "help|visit|tap 365 708" "help|back|key" "options|back|key"
)

# A fresh save on which the daily bonus is due.
everything_built() {
  rm -rf "$work/save" && mkdir "$work/save"
  "$replay" --save-dir "$work/save" "$here/../everything_built.replay" >/dev/null
}

act() {
  local before
  before=$(inputs_read)
  if [ "$1" = key ]; then
    xdotool key Escape
  else
    tap "$2" "$3"
  fi
  for _ in $(seq 50); do [ "$(inputs_read)" -gt "$before" ] && return; sleep 0.1; done
  fail "the game did not read $*"
}

# The longest gap between two frames shown, from the last one before the game read the latest tap until 3 s
# after it. A gap that begins in those 3 s counts whole.
longest_gap() {
  awk -v seconds="$watched" '
    FNR == NR { if ($1 == "input") { tap = $2 }; next }
    $1 != "frame" { next }
    $2 <= tap { shown = $2; next }
    {
      if (shown && $2 - shown > worst) { worst = $2 - shown }
      if ($2 > tap + seconds * 1e6) { exit }
      shown = $2
    }
    END { printf "%.0f", worst / 1000 }' "$work/frames.log" "$work/frames.log"
}

result() {
  echo "$1" >>"$work/results"
  echo "  $1" >&2
}

# Notes each change as "RUN|SCREEN|KIND|MILLISECONDS", and the memory as "RUN|resident|MB".
measure_run() {
  local run=$1 round step screen kind action
  everything_built
  OSTREL_FRAME_LOG=$work/frames.log LD_PRELOAD=$preload "$program" --save-dir "$work/save" \
    >"$work/game.log" 2>&1 &
  game=$!
  window=$(timeout 20 xdotool search --sync --name '^Zombie Ostrel$' | head -n 1) || fail "no window"
  sleep 8
  act tap 240 320 && sleep 4 # START
  act tap 240 392 && sleep 2 # OK on the day's reward
  act tap 240 400 && sleep "$shown"
  result "$run|tower|first|$(longest_gap)"
  [ -z "$shots" ] || import -window root "$shots/run${run}_tower.png" 2>/dev/null || true
  for round in first again; do
    for step in "${walk[@]}"; do
      IFS='|' read -r screen kind action <<<"$step"
      # shellcheck disable=SC2086 # the action's words are its arguments
      act $action && sleep "$shown"
      [ "$kind" = back ] && kind="back ($round)" || kind=$round
      result "$run|$screen|$kind|$(longest_gap)"
      if [ -n "$shots" ] && [ "$round" = first ]; then
        import -window root "$shots/run${run}_$(echo "$screen $kind" | tr ' ' _ | tr -d '()').png" 2>/dev/null || true
      fi
      kill -0 "$game" 2>/dev/null || fail "the game quit by itself: $(tail -n 3 "$work/game.log")"
    done
    if [ "$round" = first ]; then
      result "$run|resident|$(awk '/^VmRSS/ { printf "%.0f", $2 * 1.024 / 1000 }' "/proc/$game/status")"
    fi
  done
  kill -TERM "$game"
  wait "$game" || true
  game=
}

for run in $(seq "$runs"); do
  echo "run $run of $runs" >&2
  measure_run "$run"
done

# Each figure as the range of the runs: the longest gap in milliseconds, the memory in MB.
awk -F'|' -v runs="$runs" '
  function range(key) { return key in low ? (low[key] == high[key] ? low[key] : low[key] " to " high[key]) : "" }
  function note(key, value) {
    if (!(key in low) || value < low[key]) { low[key] = value }
    if (!(key in high) || value > high[key]) { high[key] = value }
  }
  $2 == "resident" { note("resident", $3); next }
  {
    kind = $3 ~ /^back/ ? "back" : $3
    # The two returns of one run count as one, the longer.
    key = $1 SUBSEP $2 SUBSEP kind
    if (!(key in run) || $4 > run[key]) { run[key] = $4 }
    if (!($2 in seen)) { seen[$2] = 1; order[++screens] = $2 }
  }
  END {
    for (key in run) { split(key, part, SUBSEP); note(part[2] SUBSEP part[3], run[key]) }
    printf "Longest gap between two frames in the 3 s after the tap, ms (range of %d runs)\n\n", runs
    printf "| %-15s | %-11s | %-11s | %-11s |\n", "Screen", "First visit", "Back", "Again"
    printf "|-----------------|-------------|-------------|-------------|\n"
    for (i = 1; i <= screens; ++i) {
      name = order[i]
      printf "| %-15s | %-11s | %-11s | %-11s |\n", name, range(name SUBSEP "first"), range(name SUBSEP "back"),
        range(name SUBSEP "again")
    }
    printf "\nResident after visiting every screen: %s MB\n", range("resident")
  }' "$work/results"
