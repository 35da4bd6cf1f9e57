# shellcheck shell=bash disable=SC2154 # $what, $build and $tools come from the script that sources this
# Sourced by the measures of the real program once they have read their arguments. Makes $build the build
# they named (build/release by default) and gives its game as $program (or the one $game_program names) and
# the libraries to preload as $preload (the frame log) and $hanging_lookups; stops unless these and the
# programs named in $tools are built; then opens the tests' screen.

here=$(dirname "${BASH_SOURCE[0]}")
build=$(realpath "${build:-$here/../../../build/release}")
program=$(realpath "${game_program:-$build/bin/ostrel}")
preload=$build/lib/libostrel_frame_log.so hanging_lookups=$build/lib/libostrel_hanging_lookups.so
for file in "$program" "$preload" "$hanging_lookups" "${tools[@]/#/$build/bin/}"; do
  [ -e "$file" ] || { echo "$what: $file is missing: build the release first" >&2; exit 2; }
done

# shellcheck source=tests/desktop/xvfb_screen.sh
source "$here/../../../tests/desktop/xvfb_screen.sh"

# tap X Y: a click on the game's $window at that design point, from the lower left of the 480 x 800 area,
# which fills the 3:5 window.
tap() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" \
    "$(awk -v p="$1" -v h="$HEIGHT" 'BEGIN { printf "%d", p * h / 800 }')" \
    "$(awk -v p="$2" -v h="$HEIGHT" 'BEGIN { printf "%d", h - p * h / 800 }')" click 1
}

# How many releases of a button or key the game has read.
inputs_read() {
  grep -c '^input' "$work/frames.log" 2>/dev/null || true
}
