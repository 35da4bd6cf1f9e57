#!/usr/bin/env bash
# What a player who starts the game from the desktop sees when it cannot use the save: the reason in a
# message box that fits the screen and waits to be closed, the same line on the standard error stream, and
# then the exit code 1 as before. A damaged save is told the same way, and the game then goes on. A signal
# that closes the game ends it at once whatever box it shows, and the box with it. A long path keeps its
# start and its end in the box, and is whole on the standard error stream.
#   refusals.sh OSTREL OSTREL_REPLAY [SHOTS_FOLDER [SCREEN]], the screen as 720x1200
set -euo pipefail
program=$1 replay=$2 shots=${3:-} screen=${4:-}

what=refusals
# shellcheck source=tests/desktop/xvfb_screen.sh
source "$(dirname "$0")/xvfb_screen.sh"

# Besides the shared cleanup: the first copy of the second-copy case, and folders made read-only.
cleanup_refusals() {
  [ -z "${first:-}" ] || kill -9 "$first" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  cleanup
}
trap cleanup_refusals EXIT

# A message box has the game's name and, unlike the game's window, no class.
box_line() {
  xwininfo -root -children | grep -E '^ *0x[0-9a-f]+ "Zombie Ostrel": \(\) ' || true
}

# A save folder of a player who has played.
played_save() {
  mkdir "$1"
  printf 'set saved 999\nset bnkBal 1234\n' | "$replay" --save-dir "$1" - >/dev/null
}

# await_box NAME COMMAND...: starts the game ($game) and waits for its box ($box), which must fit the screen.
await_box() {
  local name=$1 line width height x y
  shift
  "$@" 2>"$work/$name.log" &
  game=$!
  # A loaded machine may take a while to start the game; a box that never comes ends the wait.
  for _ in $(seq 300); do
    line=$(box_line)
    [ -z "$line" ] || break
    kill -0 "$game" 2>/dev/null || fail "$name: no box, and the game ended: $(cat "$work/$name.log")"
    sleep 0.2
  done
  [ -n "$line" ] || fail "$name: no box; it said: $(cat "$work/$name.log"); the screen holds: $(xwininfo -root -children | grep -c "^ *0x")"
  # "0x200002 "Zombie Ostrel": ()  436x112+142+362  +142+362"
  read -r box width height x y < <(echo "$line" |
    sed -E 's/^ *(0x[0-9a-f]+) .* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4 \5/')
  [ "$x" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] && [ "$y" -ge 0 ] &&
    [ $((y + height)) -le "$screen_height" ] || fail "$name: the box is cut: $line"
}

# shows_box NAME COMMAND...: starts the game, waits for its box, takes a shot and closes the box.
shows_box() {
  local name=$1
  await_box "$@"
  sleep 0.5
  [ -z "$shots" ] || import -window root "$shots/refusals_$name.png" 2>/dev/null || true
  kill -0 "$game" 2>/dev/null || fail "$name: the game did not wait for the box to be closed"
  close_box "$box"
}

# Presses Return in the box until it goes: on a loaded machine the focus may not have reached it at first.
close_box() {
  for _ in $(seq 20); do
    xdotool windowfocus --sync "$1" key Return 2>/dev/null || true
    sleep 0.5
    xwininfo -id "$1" >/dev/null 2>&1 || return 0
  done
  fail "the box $1 would not close"
}

# Whether a process has ended, though nobody may have collected it yet.
has_ended() {
  local state
  state=$(ps -o stat= -p "$1" || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

# ends_by SIGNAL NAME COMMAND...: the signal, sent while the box shows, ends the game within 2 s with the
# signal's status, and leaves no process of it: the forked copy that shows the box goes too.
ends_by() {
  local signal=$1 name=$2 code=0 copies process
  shift 2
  await_box "$name" env --default-signal=HUP,INT,TERM "$@"
  copies=$(pgrep -P "$game") || fail "$name: no copy of the game shows the box"
  kill -s "$signal" "$game"
  for _ in $(seq 20); do
    sleep 0.1
    for process in "$game" $copies; do has_ended "$process" || continue 2; done
    break
  done
  for process in "$game" $copies; do
    has_ended "$process" || fail "$name: 2 s after SIG$signal, $(ps -o pid=,args= -p "$process") still runs"
  done
  ! xwininfo -id "$box" >/dev/null 2>&1 || fail "$name: the box outlived SIG$signal"
  wait "$game" || code=$?
  game=
  [ "$code" -eq $((128 + $(kill -l "$signal"))) ] || fail "$name: SIG$signal ended the game with exit code $code"
}

# refuses NAME SENTENCE COMMAND...: the box, then exit code 1 and that one line alone on stderr.
refuses() {
  local name=$1 sentence=$2 code=0
  shift 2
  shows_box "$name" "$@"
  timeout 10 tail --pid="$game" -f /dev/null || fail "$name: the game did not end when the box closed"
  wait "$game" || code=$?
  game=
  [ "$code" -eq 1 ] || fail "$name: exit code $code"
  [ "$(wc -l <"$work/$name.log")" -eq 1 ] && grep -q "^ostrel: .*$sentence" "$work/$name.log" ||
    fail "$name: said $(cat "$work/$name.log")"
}

# in_own_mounts SETUP COMMAND...: runs the shell's SETUP, then the command, in mounts of their own, so that
# nothing stays mounted. Given to shows_box, which starts it in the background: the game keeps that process.
in_own_mounts() {
  local setup=$1
  shift
  exec unshare --mount sh -c "$setup && exec \"\$@\"" sh "$@"
}
can_mount=false
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then can_mount=true; fi

played_save "$work/newer"
printf '\0\0\0\2' | dd of="$work/newer/save.sqlite" bs=1 seek=60 conv=notrunc status=none  # its format's version
refuses newer "newer version of the game" "$program" --save-dir "$work/newer"

played_save "$work/twice"
"$program" --save-dir "$work/twice" >/dev/null 2>&1 &
first=$!
timeout 20 xdotool search --sync --name '^Zombie Ostrel$' >/dev/null || fail "the first copy shows no window"
refuses second_copy "already running on the save in $work/twice" "$program" --save-dir "$work/twice"
for signal in TERM INT HUP; do
  ends_by "$signal" second_copy "$program" --save-dir "$work/twice"
  ends_by "$signal" newer "$program" --save-dir "$work/newer"
done
kill "$first"
first=

played_save "$work/read_only"
if $can_mount; then
  refuses read_only "cannot use the save $work/read_only" in_own_mounts \
    "mount --bind '$work/read_only' '$work/read_only' && mount -o remount,bind,ro '$work/read_only'" \
    "$program" --save-dir "$work/read_only"
elif [ "$(id -u)" -ne 0 ]; then
  chmod a-w "$work/read_only"
  refuses read_only "cannot use the save $work/read_only" "$program" --save-dir "$work/read_only"
else
  echo "refusals: skipped the read-only folder, which needs a mount namespace here"
fi

mkdir "$work/full"
if $can_mount; then
  refuses full "disk is full" in_own_mounts \
    "mount -t tmpfs -o size=64k tmpfs '$work/full' && head -c 1M /dev/zero >'$work/full/filler' 2>/dev/null; true" \
    "$program" --save-dir "$work/full"
else
  echo "refusals: skipped the full disk, which needs a mount namespace"
fi

# Too long for any folder to have it: the box keeps its start and its end, the line holds it whole.
long_path=$work/$(printf 'zombie-lab-floor-%03d-with-a-long-name/' $(seq 0 130) | head -c $((4999 - ${#work})))
refuses long_path "cannot open the save folder $long_path: File name too long" "$program" --save-dir "$long_path"
# Its folders' names hold spaces, so that no word of it is long: the box keeps its first and last lines.
spaced_path=$work/$(printf 'zombie lab floor %03d with a long name/' $(seq 0 130) | head -c $((4999 - ${#work})))
refuses spaced_path "cannot open the save folder $spaced_path: File name too long" "$program" --save-dir "$spaced_path"

mkdir "$work/damaged"
echo "not a save" >"$work/damaged/save.sqlite"
shows_box damaged "$program" --save-dir "$work/damaged"
timeout 60 xdotool search --sync --name '^Zombie Ostrel$' >/dev/null ||
  fail "damaged: no game after the box; the game $(kill -0 "$game" 2>/dev/null && echo "still runs" || echo "ended"), and said: $(cat "$work/damaged.log")"
kill "$game"
wait "$game" || fail "damaged: the game failed: $(cat "$work/damaged.log")"
game=
grep -q "^ostrel: The save is damaged" "$work/damaged.log" || fail "damaged: said $(cat "$work/damaged.log")"
for signal in TERM INT HUP; do
  echo "not a save" >"$work/damaged/save.sqlite"
  ends_by "$signal" damaged "$program" --save-dir "$work/damaged"
done

echo "refusals: each was shown in a box that fits the screen, and SIGTERM, SIGINT and SIGHUP end any box"
