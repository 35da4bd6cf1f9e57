# shellcheck shell=bash disable=SC2154 # $what, $build and $tools come from the script that sources this
# Sourced by the measures of the real program once they have read their arguments. Makes $build the build
# they named (build/release by default) and gives its game as $program and the frame log to preload as
# $preload; stops unless these and the programs named in $tools are built; then opens the tests' screen.

here=$(dirname "${BASH_SOURCE[0]}")
build=$(realpath "${build:-$here/../../../build/release}")
program=$build/bin/ostrel preload=$build/lib/libostrel_frame_log.so
for file in "$program" "$preload" "${tools[@]/#/$build/bin/}"; do
  [ -e "$file" ] || { echo "$what: $file is missing: build the release first" >&2; exit 2; }
done

# shellcheck source=tests/desktop/xvfb_screen.sh
source "$here/../../../tests/desktop/xvfb_screen.sh"
