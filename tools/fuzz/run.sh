#!/usr/bin/env bash
# Builds the fuzzers (the fuzz preset, with clang) and runs each for SECONDS (60 by default), the banner
# pictures from the inputs that banner_seeds.sh and fuzz-banner-seeds write and within the memory limits their
# source gives.
# Stops at the first input that breaks one, which is left in build/fuzz/ to become a case in tests/.
#   tools/fuzz/run.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
source "$(dirname "$0")/../../scripts/prepare.sh"
fuzzers=(fuzz-server-answers fuzz-stored-values fuzz-opponent-message fuzz-banner-pictures)
install_packages
build fuzz "${fuzzers[@]}" fuzz-banner-seeds

out=$root/build/fuzz
rm -rf "$out/corpus" && mkdir -p "$out/corpus"
"$root/tools/fuzz/banner_seeds.sh" "$out/corpus/seeds" >/dev/null
"$out/bin/fuzz-banner-seeds" "$out/corpus/seeds"
for fuzzer in "${fuzzers[@]}"; do
  corpus=$out/corpus/$fuzzer limits=() inputs=()
  mkdir -p "$corpus"
  if [ "$fuzzer" = fuzz-banner-pictures ]; then
    limits=(-malloc_limit_mb=8 -rss_limit_mb=128) inputs=("$out/corpus/seeds")
  fi
  if ! ASAN_OPTIONS=quarantine_size_mb=16 "$out/bin/$fuzzer" -max_total_time="$seconds" \
    -artifact_prefix="$out/$fuzzer-" "${limits[@]}" "$corpus" "${inputs[@]}" >"$out/$fuzzer.log" 2>&1; then
    tail -n 30 "$out/$fuzzer.log" >&2
    echo "$fuzzer: an input broke it; see $out/$fuzzer.log" >&2
    exit 1
  fi
  echo "$fuzzer: $(grep -o 'Done [0-9]* runs in [0-9]* second' "$out/$fuzzer.log" | tail -n 1)s, nothing broke it"
done
