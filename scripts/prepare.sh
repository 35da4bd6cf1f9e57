# shellcheck shell=bash
# What scripts/play and scripts/test share: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

wanted_packages() {
  grep -Ev '^(#|$)' "$root/scripts/packages.txt"
}

missing_packages() {
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  wanted_packages | grep -Fxv -f <(echo "$installed") || true
}

install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [ ! -d "$root/build" ]; then
      echo "This system has no apt. Install what it has for these Debian packages:" >&2
      wanted_packages | xargs | fold -s -w 78 >&2
    fi
    return
  fi

  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  [ "${#missing[@]}" -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)

  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset"
  cmake --build "$root/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
