#!/usr/bin/env bash
# Installs the game as the README says, into the ~/.local of a player whose save already lies in
# $XDG_DATA_HOME/ostrel beside an earlier install's files, and starts it from its desktop entry, from
# another folder, with ~/.local/bin off PATH. The install leaves the save untouched and puts nothing in its
# folder; the installed game plays that save; the entry and a PNG icon are in place, and the window carries
# the icon. A staged install (DESTDIR) names the final path, and the game refuses a save folder that holds
# its files or lies among them.
#   install.sh BUILD_FOLDER OSTREL_REPLAY
set -euo pipefail
build=$1 replay=$2

what="install"
# shellcheck source=tests/desktop/xvfb_screen.sh
source "$(dirname "$0")/xvfb_screen.sh"

# The words of an entry's Exec line as a menu reads them: the string's escapes first, then the quoting.
# They go to the array $command.
entry_command() {
  local value plain="" word="" quoted=false escaped=false c i
  value=$(sed -n 's/^Exec=//p' "$1" | head -n 1)
  for ((i = 0; i < ${#value}; i++)); do
    c=${value:i:1}
    if $escaped; then
      case $c in s) plain+=" " ;; n) plain+=$'\n' ;; t) plain+=$'\t' ;; r) plain+=$'\r' ;; \\) plain+="\\" ;; *) plain+="\\$c" ;; esac
      escaped=false
    elif [ "$c" = "\\" ]; then escaped=true; else plain+=$c; fi
  done
  command=()
  for ((i = 0; i < ${#plain}; i++)); do
    c=${plain:i:1}
    if $escaped; then word+=$c; escaped=false
    elif $quoted && [ "$c" = "\\" ]; then escaped=true
    elif [ "$c" = '"' ]; then if $quoted; then quoted=false; else quoted=true; fi
    elif ! $quoted && [ "$c" = " " ]; then [ -z "$word" ] || command+=("${word//%%/%}"); word=""
    else word+=$c; fi
  done
  [ -z "$word" ] || command+=("${word//%%/%}")
}

# The files in a folder and their digests.
digests() {
  (cd "$1" && find . -type f -exec sha256sum {} + | sort -k 2)
}

# A player's own folders, the home with a space in its name, which the entry must quote.
export HOME="$work/home of kate"
export XDG_DATA_HOME="$HOME/.local/share"
save="$XDG_DATA_HOME/ostrel"
mkdir -p "$save"
printf 'set saved 999\nset tutorial{0..59} true\nset bnkBal 1234\n' | "$replay" --save-dir "$save" - >/dev/null
cp "$build/share/games/ostrel/configuration.json" "$save/"  # left there by an earlier install
before=$(digests "$save")
keys() {
  echo 'print keys' | "$replay" --save-dir "$save" -
}
keys | grep -q '^bnkBal 1234$' && ! keys | grep -q '^gamTotSec ' || fail "the save was not made as planned: $(keys)"

cmake --install "$build" --prefix ~/.local >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 3 "$work/install.log")"
[ "$(digests "$save")" = "$before" ] || fail "the install changed the save folder: $(diff <(echo "$before") <(digests "$save"))"
! grep -qF "$save/" "$build/install_manifest.txt" || fail "installed into the save folder: $(grep -F "$save/" "$build/install_manifest.txt" | head -n 3)"

program="$HOME/.local/bin/ostrel"
entry="$HOME/.local/share/applications/ostrel.desktop"
icon="$HOME/.local/share/icons/hicolor/256x256/apps/ostrel.png"
[ -f "$entry" ] || fail "no desktop entry"
grep -qxF "TryExec=$program" "$entry" || fail "the desktop entry names no installed program: $(grep Exec "$entry")"
grep -qx 'Icon=ostrel' "$entry" || fail "the desktop entry names no icon"
[ -f "$icon" ] || fail "no icon"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"
entry_command "$entry"
[ "${command[*]}" = "$program" ] || fail "the desktop entry starts ${command[*]}"

# As the menu of a first install starts it: ~/.local/bin is not yet on PATH.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
PATH=/usr/bin:/bin "${command[@]}" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --name '^Zombie Ostrel$' | head -n 1) ||
  fail "no window: $(tail -n 3 "$work/game.log")"
expect_icon "$window"
sleep 3
kill -0 "$game" 2>/dev/null || fail "the installed game quit: $(tail -n 3 "$work/game.log")"
! grep -q 'the package' "$work/game.log" || fail "$(grep 'the package' "$work/game.log" | head -n 3)"
kill -TERM "$game"
wait "$game" || fail "the installed game failed on SIGTERM: $(tail -n 3 "$work/game.log")"
game=
# A launch writes the game clock, which that save did not hold yet, and keeps the money.
keys | grep -q '^gamTotSec ' && keys | grep -q '^bnkBal 1234$' ||
  fail "the installed game did not play the save in $save: $(keys)"

# A staged install names the program where it will be.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/ostrel >"$work/stage.log" 2>&1 ||
  fail "the staged install failed: $(tail -n 3 "$work/stage.log")"
grep -qxF 'TryExec=/opt/ostrel/bin/ostrel' "$work/stage/opt/ostrel/share/applications/ostrel.desktop" ||
  fail "the staged entry names $(grep Exec "$work/stage/opt/ostrel/share/applications/ostrel.desktop")"
[ -f "$work/stage/opt/ostrel/share/games/ostrel/configuration.json" ] || fail "the staged install has no package"

# refuses PREFIX SAVE_FOLDER: the installed game will not play there, says why in one line, and leaves no
# save behind.
refuses() {
  local code=0
  env -u DISPLAY XDG_DATA_HOME="$(dirname "$2")" "$1/bin/ostrel" 2>"$work/refusal.log" || code=$?
  [ "$code" -eq 1 ] && [ "$(wc -l <"$work/refusal.log")" -eq 1 ] && grep -q 'must lie apart' "$work/refusal.log" ||
    fail "the game played on $2 (exit code $code): $(cat "$work/refusal.log")"
  [ ! -e "$2/save.sqlite" ] || fail "a save was made in $2"
}
refuses ~/.local "$HOME/.local/share/games/ostrel"
cmake --install "$build" --prefix "$work/other/ostrel" >"$work/inside.log" 2>&1 ||
  fail "the install into a save folder failed: $(tail -n 3 "$work/inside.log")"
refuses "$work/other/ostrel" "$work/other/ostrel"
# The README's line that takes an earlier install's files from beside the save, run as a player would.
tidy=$(grep -m 1 '^    find ~/.local/share/ostrel ' "$(dirname "$0")/../../README.md" | sed 's/^ *//') ||
  fail "the README gives no line that removes an earlier install"
echo 'moved aside' >"$save/save.sqlite.damaged-1"
(cd "$work/elsewhere" && eval "$tidy") || fail "the README's line failed: $tidy"
[ ! -e "$save/configuration.json" ] || fail "the README's line left the earlier install's files"
[ -f "$save/save.sqlite.damaged-1" ] && keys | grep -q '^bnkBal 1234$' || fail "the README's line took the save"
echo "install: the installed game runs from its desktop entry and plays the save that was there, apart from it"
