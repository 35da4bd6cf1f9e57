# shellcheck shell=bash disable=SC2154,SC2034 # $what comes from the script that sources this, which reads the screen size
# Sourced by the scripts that drive the real program under Xvfb. Gives them a scratch folder ($work), a
# screen of $screen (720x1200 unless the script set it) as DISPLAY, its $screen_width and $screen_height,
# fail MESSAGE (which names $what), and on exit kills the game ($game) if it still runs, then the screen.

work=$(mktemp -d)
cleanup() {
  [ -z "${game:-}" ] || kill -9 "$game" 2>/dev/null || true
  [ -z "${server:-}" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$what: $*" >&2
  exit 1
}

# An X server starts over when its last client leaves, and on a busy machine refuses whoever connects
# meanwhile. A desktop always has clients; here the game that closed a message box and opens its window
# at once would find no display.
screen=${screen:-720x1200}
screen_width=${screen%x*} screen_height=${screen#*x}
Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# The game tidies its cache of downloaded pictures, which is no business of a test's.
export XDG_CACHE_HOME="$work/cache"
# Nor is a session bus: without one named, the video system starts a program to find one, on every start
# of the game and again for every message box, and a copy of a sanitized game can hang before it runs it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

# expect_icon WINDOW: the window carries an icon within a few seconds.
expect_icon() {
  for _ in $(seq 50); do
    xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) = ' && return
    sleep 0.1
  done
  fail "the window has no icon"
}
