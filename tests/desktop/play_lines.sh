#!/usr/bin/env bash
# Runs each scripts/play line of the README as a player copies it, from the checkout, on a screen of its
# own and in a home of its own: --help prints the options and ends with 0; each other line opens the game's
# window, which plays until SIGTERM and then ends with 0. A folder that a line names under /tmp is taken
# in the scratch folder instead, so that no earlier run's or other user's folder is met. Run after the
# build, since the script builds what is missing.
#   play_lines.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

what="play lines"
# shellcheck source=tests/desktop/xvfb_screen.sh
source "$(dirname "$0")/xvfb_screen.sh"

export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME

mapfile -t lines < <(awk 'index($0, "    scripts/play") == 1 { sub(/^ +/, ""); sub(/ +#.*$/, ""); print }' \
  "$root/README.md")
[ "${#lines[@]}" -ge 2 ] || fail "the README gives no scripts/play lines"
cd "$root"
for line in "${lines[@]}"; do
  line=${line//\/tmp\//$work\/}
  if [[ $line == *--help* ]]; then
    bash -c "$line" >"$work/help.log" 2>&1 || fail "$line failed: $(tail -n 3 "$work/help.log")"
    grep -q '^Usage: ostrel' "$work/help.log" || fail "$line printed no usage: $(head -n 3 "$work/help.log")"
    continue
  fi
  bash -c "exec $line" >"$work/game.log" 2>&1 &
  game=$!
  timeout 120 xdotool search --sync --name '^Zombie Ostrel$' >/dev/null ||
    fail "$line showed no window: $(tail -n 3 "$work/game.log")"
  sleep 2
  kill -0 "$game" 2>/dev/null || fail "$line quit: $(tail -n 3 "$work/game.log")"
  kill -TERM "$game"
  code=0
  wait "$game" || code=$?
  game=
  [ "$code" -eq 0 ] || fail "$line ended with $code on SIGTERM: $(tail -n 3 "$work/game.log")"
done
echo "play lines: each of the README's ${#lines[@]} scripts/play lines ran"
