#!/usr/bin/env bash
# Installs the game with the README's line, into the ~/.local of a player whose save already lies in
# $XDG_DATA_HOME/ostrel beside an earlier install's files, and starts it from its desktop entry, from
# another folder, with ~/.local/bin off PATH. The install leaves the save untouched and puts nothing in its
# folder; the installed game plays that save; the entry and a PNG icon are in place, and the window carries
# the icon. A staged install (DESTDIR) names the final path, and the game refuses a save folder that holds
# its files or lies among them. Each other line that the README gives a player is run as it stands: the
# removal takes every installed file and the game's emptied folders, and no save, cache or shared folder,
# and fails, naming it, on a file that it may not remove; the lines that tidy an earlier version's files
# follow XDG_DATA_HOME and XDG_CACHE_HOME, set or not, and do nothing where there is nothing; the install
# and the removal, run again with both unset, take the same files.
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

# The README's command line that begins with START, as a player copies it.
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
readme_line() {
  local line
  line=$(awk -v start="    $1" 'index($0, start) == 1 { sub(/^ +/, ""); print; exit }' "$readme")
  [ -n "$line" ] || fail "the README gives no line that begins with $1"
  echo "$line"
}

# readme_runs LINE [ENV ARGUMENT...]: runs the line in a shell, as a player would in a checkout whose
# build/release is the build folder, with the environment changed as env's arguments say.
checkout="$work/checkout"
mkdir -p "$checkout/build"
ln -s "$(cd "$build" && pwd)" "$checkout/build/release"
readme_runs() {
  local line=$1
  shift
  (cd "$checkout" && env "$@" sh -c "$line")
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

install=$(readme_line 'cmake --install ')
readme_runs "$install" >"$work/install.log" 2>&1 || fail "$install failed: $(tail -n 3 "$work/install.log")"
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

# refuses PREFIX SAVE_FOLDER: the installed game will not play there, says why in one line, and leaves no
# save behind.
refuses() {
  local code=0
  env -u DISPLAY XDG_DATA_HOME="$(dirname "$2")" "$1/bin/ostrel" 2>"$work/refusal.log" || code=$?
  [ "$code" -eq 1 ] && [ "$(wc -l <"$work/refusal.log")" -eq 1 ] && grep -q 'must lie apart' "$work/refusal.log" ||
    fail "the game played on $2 (exit code $code): $(cat "$work/refusal.log")"
  [ ! -e "$2/save.sqlite" ] || fail "a save was made in $2"
}
package="$HOME/.local/share/games/ostrel"
refuses ~/.local "$package"

# The removal, with a file of the player's among the game's pictures, an installed file that the player
# made a link to a file of theirs, and a cache. The save folder still holds the earlier install's file.
uninstall=$(readme_line 'cmake --build ')
cp "$build/install_manifest.txt" "$work/installed"
echo 'mine' >"$work/outside"
ln -sf "$work/outside" "$icon"
echo 'mine' >"$package/pages/notes.txt"
mkdir -p "$XDG_CACHE_HOME/ostrel"
echo 'picture' >"$XDG_CACHE_HOME/ostrel/banner.png"
kept="$(digests "$save")$(digests "$XDG_CACHE_HOME")"
readme_runs "$uninstall" >"$work/uninstall.log" 2>&1 || fail "$uninstall failed: $(tail -n 3 "$work/uninstall.log")"
while read -r file; do
  [ ! -e "$file" ] && [ ! -L "$file" ] || fail "$uninstall left $file"
done <"$work/installed"
[ "$(cat "$work/outside")" = mine ] || fail "$uninstall followed a link"
[ "$(cd "$package" && find . | sort | xargs)" = ". ./pages ./pages/notes.txt" ] ||
  fail "$uninstall left or took these of the game's folders: $(cd "$package" && find . | sort | xargs)"
for shared in bin share/applications share/icons/hicolor/256x256/apps share/games; do
  [ -d "$HOME/.local/$shared" ] || fail "$uninstall removed the shared folder $shared"
done
[ "$(digests "$save")$(digests "$XDG_CACHE_HOME")" = "$kept" ] || fail "$uninstall changed the save or the cache"

# A staged install names the program where it will be, and the removal with the same DESTDIR takes it.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/ostrel >"$work/stage.log" 2>&1 ||
  fail "the staged install failed: $(tail -n 3 "$work/stage.log")"
grep -qxF 'TryExec=/opt/ostrel/bin/ostrel' "$work/stage/opt/ostrel/share/applications/ostrel.desktop" ||
  fail "the staged entry names $(grep Exec "$work/stage/opt/ostrel/share/applications/ostrel.desktop")"
[ -f "$work/stage/opt/ostrel/share/games/ostrel/configuration.json" ] || fail "the staged install has no package"
readme_runs "$uninstall" DESTDIR="$work/stage" >"$work/unstage.log" 2>&1 ||
  fail "$uninstall failed on the staged install: $(tail -n 3 "$work/unstage.log")"
[ -z "$(find "$work/stage" ! -type d)" ] && [ ! -e "$work/stage/opt/ostrel/share/games/ostrel" ] ||
  fail "$uninstall left of the staged install: $(find "$work/stage" | head -n 3)"

# A file that the player may not remove, such as one in a folder of root's, is named and fails the removal,
# which still takes the others. Root may remove any file, so the case is shown to other users alone.
if [ "$(id -u)" -ne 0 ]; then
  DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/ostrel >"$work/stage.log" 2>&1 ||
    fail "the staged install failed: $(tail -n 3 "$work/stage.log")"
  held="$work/stage/opt/ostrel/share/applications"
  chmod a-w "$held"
  code=0
  readme_runs "$uninstall" DESTDIR="$work/stage" >"$work/unstage.log" 2>&1 || code=$?
  chmod u+w "$held"
  [ "$code" -ne 0 ] && tr -s ' \n' ' ' <"$work/unstage.log" | grep -qF "Cannot remove $held/ostrel.desktop" ||
    fail "$uninstall kept $held/ostrel.desktop without failing (exit code $code): $(tail -n 3 "$work/unstage.log")"
  [ -f "$held/ostrel.desktop" ] && [ -z "$(find "$work/stage" ! -type d ! -path "$held/*")" ] ||
    fail "$uninstall took $held/ostrel.desktop, or not the others: $(find "$work/stage" ! -type d | head -n 3)"
  rm -rf "$work/stage"
else
  echo "install: a file that may not be removed was not tried, since root may remove any"
fi

# The install and its removal as a player runs them whose XDG folders are unset: the same files, the same
# folders, and the save as it was.
readme_runs "$install" -u XDG_DATA_HOME -u XDG_CACHE_HOME >"$work/install.log" 2>&1 ||
  fail "$install failed without the XDG folders: $(tail -n 3 "$work/install.log")"
cmp -s "$build/install_manifest.txt" "$work/installed" ||
  fail "$install put other files in place without the XDG folders: $(diff "$work/installed" "$build/install_manifest.txt" | head -n 3)"
readme_runs "$uninstall" -u XDG_DATA_HOME -u XDG_CACHE_HOME >"$work/uninstall.log" 2>&1 ||
  fail "$uninstall failed without the XDG folders: $(tail -n 3 "$work/uninstall.log")"
while read -r file; do
  [ ! -e "$file" ] && [ ! -L "$file" ] || fail "$uninstall left $file without the XDG folders"
done <"$work/installed"
[ "$(digests "$save")$(digests "$XDG_CACHE_HOME")" = "$kept" ] ||
  fail "the install and its removal changed the save or the cache without the XDG folders"

cmake --install "$build" --prefix "$work/other/ostrel" >"$work/inside.log" 2>&1 ||
  fail "the install into a save folder failed: $(tail -n 3 "$work/inside.log")"
refuses "$work/other/ostrel" "$work/other/ostrel"

# tidies LINE FOLDER OTHER [ENV ARGUMENT...]: the README's LINE, run with that environment, leaves nothing
# but the save's files in FOLDER, and OTHER as it was. Where FOLDER is missing, it does nothing, silently.
tidies() {
  local line=$1 folder=$2 other=$3 left
  shift 3
  left=$(digests "$other")
  readme_runs "$line" "$@" >"$work/tidy.log" 2>&1 && [ ! -s "$work/tidy.log" ] ||
    fail "$line failed with $*: $(head -n 3 "$work/tidy.log")"
  [ -z "$(find "$folder" -mindepth 1 ! -name 'save.sqlite*' 2>/dev/null)" ] ||
    fail "$line with $* left in $folder: $(find "$folder" -mindepth 1 | head -n 3)"
  [ "$(digests "$other")" = "$left" ] || fail "$line with $* changed $other"
}
# An earlier install's folders and files: a data home elsewhere holds one too, with a damaged save.
old_files() {
  mkdir -p "$1/pages"
  cp "$build/share/games/ostrel/configuration.json" "$1/"
  echo 'old' >"$1/pages/page.png"
}
elsewhere="$work/data home"
old_files "$save"
old_files "$elsewhere/ostrel"
echo 'moved aside' >"$save/save.sqlite.damaged-1"
echo 'moved aside' >"$elsewhere/ostrel/save.sqlite.damaged-1"
tidy=$(readme_line 'old=')
tidies "$tidy" "$elsewhere/ostrel" "$save" XDG_DATA_HOME="$elsewhere"
tidies "$tidy" "$save" "$elsewhere" -u XDG_DATA_HOME
tidies "$tidy" "$work/nowhere/ostrel" "$save" XDG_DATA_HOME="$work/nowhere"
[ -f "$save/save.sqlite.damaged-1" ] && [ -f "$elsewhere/ostrel/save.sqlite.damaged-1" ] &&
  keys | grep -q '^bnkBal 1234$' || fail "$tidy took the save"

# An earlier version's cache, in the cache home that is set and in the one beside the home, with another
# program's folder beside each.
for cache in "$XDG_CACHE_HOME" ~/.cache; do
  mkdir -p "$cache/ostrel" "$cache/another"
  echo 'old' >"$cache/ostrel/banner.png"
  echo 'theirs' >"$cache/another/ostrel"
done
empty=$(readme_line 'rm -rf ')
tidies "$empty" "$XDG_CACHE_HOME/ostrel" ~/.cache XDG_CACHE_HOME="$XDG_CACHE_HOME"
tidies "$empty" ~/.cache/ostrel "$XDG_CACHE_HOME" -u XDG_CACHE_HOME
tidies "$empty" "$work/nowhere/ostrel" ~/.cache XDG_CACHE_HOME="$work/nowhere"
[ ! -e "$work/nowhere" ] || fail "a line made $work/nowhere"
[ ! -e ~/.cache/ostrel ] && [ -f "$XDG_CACHE_HOME/another/ostrel" ] && [ -f ~/.cache/another/ostrel ] ||
  fail "$empty did not take the cache whole, or took another program's"
echo "install: the installed game runs from its desktop entry and plays the save that was there, apart from it;" \
  "the README's lines remove it and an earlier version's files, and no more"
