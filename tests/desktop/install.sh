#!/usr/bin/env bash
# Installs the game as the README says, into a scratch prefix, and starts the installed program from
# another folder under Xvfb: the desktop entry and a PNG icon are in place, and the window carries the icon.
#   install.sh BUILD_FOLDER
set -euo pipefail
build=$1

what="install"
# shellcheck source=tests/desktop/xvfb_screen.sh
source "$(dirname "$0")/xvfb_screen.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 3 "$work/install.log")"

entry="$prefix/share/applications/ostrel.desktop"
icon="$prefix/share/icons/hicolor/256x256/apps/ostrel.png"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=ostrel' "$entry" || fail "the desktop entry names no program"
grep -qx 'Icon=ostrel' "$entry" || fail "the desktop entry names no icon"
[ -f "$icon" ] || fail "no icon"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"

mkdir "$work/elsewhere" "$work/save"
cd "$work/elsewhere"
"$prefix/bin/ostrel" --save-dir "$work/save" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --name '^Zombie Ostrel$' | head -n 1) ||
  fail "no window: $(tail -n 3 "$work/game.log")"
expect_icon "$window"
kill -0 "$game" 2>/dev/null || fail "the installed game quit: $(tail -n 3 "$work/game.log")"
! grep -q 'the package' "$work/game.log" || fail "$(grep 'the package' "$work/game.log" | head -n 3)"
echo "install: the installed game runs from anywhere, with its desktop entry and icon"
