#!/usr/bin/env bash
# The real program in a real window under Xvfb, driven by xdotool: a player takes the daily bonus and
# drills a floor, the game is killed without warning, and the next start finds both; a last start ends by
# SIGTERM and keeps its game clock.
#   real_window.sh OSTREL OSTREL_REPLAY [SHOTS_FOLDER]
set -euo pipefail
program=$1 replay=$2 shots=${3:-}

what="real window"
# shellcheck source=tests/desktop/xvfb_screen.sh
source "$(dirname "$0")/xvfb_screen.sh"

# A player who has been through the lessons, on a day without a bonus yet.
mkdir "$work/save"
printf 'set saved 999\nset tutorial{0..59} true\n' | "$replay" --save-dir "$work/save" - >/dev/null

start_game() {
  "$program" --save-dir "$work/save" >>"$work/game.log" 2>&1 &
  game=$!
  window=$(timeout 20 xdotool search --sync --name '^Zombie Ostrel$' | head -n 1) || fail "no window"
  expect_icon "$window"
  sleep 8
}

# Design points from the lower left of the 480 x 800 area, which fills this 3:5 window.
tap() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x y
  x=$(awk -v p="$1" -v h="$HEIGHT" 'BEGIN { printf "%d", p * h / 800 }')
  y=$(awk -v p="$2" -v h="$HEIGHT" 'BEGIN { printf "%d", h - p * h / 800 }')
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep "${3:-2}"
}

shot() {
  [ -z "$shots" ] || import -window root "$shots/$1.png" 2>/dev/null || true
}

expect_keys() {
  kill -0 "$game" 2>/dev/null || fail "the game quit by itself: $(tail -n 3 "$work/game.log")"
  kill -9 "$game"
  wait "$game" 2>/dev/null || true
  game=
  "$replay" --save-dir "$work/save" - || fail "the save lost what was played"
}

start_game
shot title
tap 240 320 4            # START
shot daily
tap 240 392              # OK on the day's reward
tap 240 400 25           # on to the tower, where the robot drills through the first floor
shot tower
expect_keys <<'KEYS'
expect key ticketSilvCnt 1
expect key curFlr 2..1000
KEYS

# The bonus was taken today, so START leads straight back to the tower.
start_game
tap 240 320 4            # START
shot again
expect_keys <<'KEYS'
expect key ticketSilvCnt 1
expect key curFlr 2..1000
KEYS
# A signal closes the game as the window's button does: the game clock, which the tick would otherwise
# save only once a minute, is saved on the way out.
start_game
tap 240 320 6            # START
kill -TERM "$game"
wait "$game" || fail "the game failed on SIGTERM: $(tail -n 3 "$work/game.log")"
game=
"$replay" --save-dir "$work/save" - <<'KEYS' || fail "SIGTERM lost the game clock"
expect key gamTotSec 1..1000
KEYS
echo "real window: progress survived kill -9 and SIGTERM"
