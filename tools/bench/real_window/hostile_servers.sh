#!/usr/bin/env bash
# What a careless or hostile server costs a player: the real game in a real window, fitted to a 720 x 1200
# Xvfb screen, starts on a new save against ostrel-hostile-server for each of its cases and stays on the
# title for 20 s (or --seconds N). For each case it gives the machine's load when the case began, the time
# to the first frame shown, the longest gap between two frames after it and once the title is up, the most
# memory, open files and threads the game held, the processor time it used (and that over a plain
# server's, when plain was measured first), how many pictures it asked the server for, what the banner cache
# holds, what else the save folder got, how long the game took to close when told to, and what the case
# itself looks at. It measures; it judges nothing. --game plays another build's game against this build's
# server; lookups hang for --hang seconds.
#   hostile_servers.sh [--seconds N] [--hang SECONDS] [--game PATH] [CASE...] [BUILD_FOLDER]
#
# Beside the server's cases: config, a new Korean player who taps the terms' two agreements, after which
# the server lets its held configuration go; cache_link, the cache folder a link to a folder of 16 pictures
# and files of the player's, 5 of them named as the server's banners; cache_planted, 300,000 pictures left
# in the cache folder and the game told to close 1 s after its start. Both cache cases play against bound.
# proxy_lookups plays against lookups through an HTTP proxy whose name hangs; the configuration, which
# no_proxy names, comes directly.
set -euo pipefail

all=(plain bound shared silent heavy lying notice inflating inflating_bad_crc costly lookups proxy_lookups config
  cache_link cache_planted)
cases=() build='' watched=20 hang=60 game_program=''
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) watched=$2; shift 2 ;;
    --hang) hang=$2; shift 2 ;;
    --game) game_program=$2; shift 2 ;;
    -h | --help) sed -n '2,18s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) if [[ " ${all[*]} " == *" $1 "* ]]; then cases+=("$1"); else build=$1; fi; shift ;;
  esac
done
[ "${#cases[@]}" -gt 0 ] || cases=("${all[@]}")
what="hostile servers" tools=(ostrel-hostile-server)
source "$(dirname "$0")/real_game.sh"
hostile=$build/bin/ostrel-hostile-server
ticks=$(getconf CLK_TCK)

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

# The longest gap in milliseconds between two frames shown, from the last one before the first microsecond
# given, until the second (or the end).
gap_within() {
  awk -v from="$1" -v to="${2:-}" '
    $1 != "frame" { next }
    $2 <= from { last = $2; next }
    to != "" && $2 > to { exit }
    { if (last && $2 - last > worst) { worst = $2 - last }; last = $2 }
    END { printf "%.0f", worst / 1000 }' "$work/frames.log"
}

# The player's folder that cache_link makes the cache: pictures of theirs, 0.png to 4.png named as the
# server's banners, others not, and files that are no pictures.
user_folder() {
  local colour=0 name
  mkdir "$work/user"
  for name in 0.png 1.png 2.png 3.png 4.png photo1.jpg photo2.jpg scan.jpeg drawing.png .hidden.png \
    "My picture.png"; do
    convert -size 64x48 "xc:rgb($((colour += 20)),80,160)" "$work/user/$name"
  done
  for name in notes.txt letter.odt song.ogg list.csv 5.png.txt; do
    echo "the player's own $name" >"$work/user/$name"
  done
  cp -a "$work/user" "$work/user.before"
  ln -s "$work/user" "$work/cache/ostrel"
}

# What became of the player's files: lost, overwritten, and added by the game.
user_losses() {
  local lost=0 changed=0 added file
  for file in "$work/user.before"/* "$work/user.before"/.[!.]*; do
    if [ ! -e "$work/user/${file##*/}" ]; then
      lost=$((lost + 1))
    elif ! cmp -s "$file" "$work/user/${file##*/}"; then
      changed=$((changed + 1))
    fi
  done
  added=$(($(find "$work/user" -mindepth 1 | wc -l) - 16 + lost))
  echo "of the player's 16 files $lost lost, $changed overwritten; $added added"
}

planted_files() {
  mkdir -p "$work/cache/ostrel"
  (cd "$work/cache/ostrel" && seq -f 'planted%.0f.png' 300000 | xargs touch)
}

# tap_until_read X Y: taps again while the game reads none, since a tap before the window is ready is lost.
tap_until_read() {
  local before
  before=$(inputs_read)
  for _ in 1 2 3 4; do
    tap "$1" "$2"
    for _ in $(seq 10); do [ "$(inputs_read)" -gt "$before" ] && return; sleep 0.05; done
  done
}

# The new Korean player taps both agreements as soon as the terms show, and the server then lets the
# configuration go.
accept_terms() {
  for _ in $(seq 200); do
    window=$(xdotool search --name '^Zombie Ostrel$' 2>/dev/null | head -n 1) && break
    sleep 0.05
  done
  [ -n "$window" ] || return 0
  tap_until_read 240 435 && tap_until_read 240 80
  sleep 0.8 # for the title to be built
  kill -USR1 "$hostile_pid"
}

# What a case looks at beyond the columns that every case has.
case_notes() {
  local answered tapped
  case $1 in
    config)
      answered=$(awk '$1 == "answered" { print $2 }' "$work/server.out")
      tapped=$(awk '$1 == "input" { last = $2 } END { print last }' "$work/frames.log")
      [ -n "$answered" ] || { echo "no answer"; return; }
      echo "longest gap after the answer $(gap_within "$answered") ms, from the last tap to it $(gap_within "${tapped:-0}" "$answered") ms; answered $(((answered - ${tapped:-0}) / 1000)) ms after the last of $(inputs_read) taps read"
      ;;
    lookups | proxy_lookups) echo "lookups hang ${hang} s" ;;
    cache_link) user_losses ;;
    cache_planted) echo "planted files left: $(find "$work/cache/ostrel" -name 'planted*' | wc -l)" ;;
  esac
}

launch() {
  local name=$1 libraries=$preload language=${LANGUAGE:-} proxy=()
  [[ $name != *lookups ]] || libraries="$preload $hanging_lookups"
  [ "$name" != proxy_lookups ] || proxy=(http_proxy=http://proxy.invalid:3128 no_proxy=127.0.0.1)
  [ "$name" != config ] || language=ko
  env "${proxy[@]}" LANGUAGE="$language" XDG_CACHE_HOME="$work/cache" OSTREL_FRAME_LOG="$work/frames.log" \
    LD_PRELOAD="$libraries" OSTREL_LOOKUP_HANG="$hang" "$program" --save-dir "$work/save" \
    --server "http://127.0.0.1:$port" >"$work/game.log" 2>&1 &
  game=$!
}

measure_case() {
  local name=$1 served=$1 span=$watched port most_files=0 most_threads=0 files threads started closed
  rm -rf "$work/save" "$work/cache" "$work/user" "$work/user.before" "$work/frames.log"
  mkdir "$work/save" "$work/cache"
  case $name in
    cache_link) served=bound && user_folder ;;
    cache_planted) served=bound span=1 && planted_files ;;
    proxy_lookups) served=lookups ;;
  esac
  "$hostile" "$served" >"$work/server.out" &
  hostile_pid=$!
  for _ in $(seq 600); do [ -s "$work/server.out" ] && break; sleep 0.1; done
  port=$(head -n 1 "$work/server.out")
  launch "$name"
  [ "$name" != config ] || accept_terms &
  for _ in $(seq $((span * 5))); do
    files=$(find "/proc/$game/fd" -mindepth 1 2>/dev/null | wc -l)
    threads=$(find "/proc/$game/task" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
    [ "$files" -le "$most_files" ] || most_files=$files
    [ "$threads" -le "$most_threads" ] || most_threads=$threads
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null || fail "$name: the game quit by itself: $(tail -n 3 "$work/game.log")"
  local peak cpu
  peak=$(awk '/^VmHWM/ { printf "%.0f", $2 * 1.024 / 1000 }' "/proc/$game/status")
  cpu=$(sed 's/.*) //' "/proc/$game/stat" | awk -v ticks="$ticks" '{ printf "%.0f", ($12 + $13) * 1000 / ticks }')
  started=$(date +%s%N)
  kill -TERM "$game"
  wait "$game" || true
  closed=$(date +%s%N)
  game=
  kill "$hostile_pid" 2>/dev/null || true
  wait "$hostile_pid" 2>/dev/null || true
  local cached largest others asked
  asked=$(awk '$1 == "pictures" { print $2 }' "$work/server.out")
  mkdir -p "$work/cache/ostrel"
  cached=$(find -H "$work/cache/ostrel" -type f -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }')
  largest=$(find -H "$work/cache/ostrel" -type f -printf '%s\n' | sort -n | tail -n 1)
  others=$(find "$work/save" -type f ! -name 'save.sqlite*' | wc -l)
  echo "$name|$(frames)|$peak|$most_files|$most_threads|$cpu|${asked:-?}|$((cached / 1024)) KB, largest $((${largest:-0} / 1024)) KB|$others|$(((closed - started) / 1000000))|$(case_notes "$name")"
}

echo "| Case | Load | First frame, ms | Longest gap after it, ms | The same once the title is up, ms | Most memory, MB | Most open files | Most threads | Processor time, ms | Pictures asked | Banner cache | Other files in the save folder | Close, ms | Of this case |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
plain_cpu=''
for name in "${cases[@]}"; do
  echo "case $name" >&2
  load=$(cut -d ' ' -f 1 /proc/loadavg)
  IFS='|' read -r case_name first gap on_title peak files threads cpu asked cache others close notes \
    <<<"$(measure_case "$name")"
  if [ "$case_name" = plain ]; then
    plain_cpu=$cpu
  elif [ -n "$plain_cpu" ] && [ "$plain_cpu" -gt 0 ] && [ -n "$cpu" ]; then
    cpu="$cpu ($(awk -v a="$cpu" -v b="$plain_cpu" 'BEGIN { printf "%.1f", a / b }') x plain)"
  fi
  echo "| $case_name | $load | $first | $gap | $on_title | $peak | $files | $threads | $cpu | $asked | $cache | $others | $close | $notes |"
done
