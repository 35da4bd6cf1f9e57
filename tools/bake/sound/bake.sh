#!/usr/bin/env bash
# Bakes one sound: a recipe into a WAV or a score into an MP3. assets/sound/README.md describes both.
#
#   bake.sh SOURCE PRODUCT
set -euf -o pipefail
export LC_ALL=C

readonly source=$1 product=$2
readonly rate=44100
readonly ceiling=-2   # dB; leaves room for the overshoot of resampling and of MP3
readonly headroom=-20 # dB; signals are worked on this far down, so that filters and sums cannot clip

work=$(mktemp -d)
place=$source # what a failure blames
level=        # dB that the loudest tenth of a second is brought to
period=       # samples after which a loop starts again; empty for a sound that plays once

cleanUp() {
  local status=$?
  ((status == 0)) || echo "$place: error: cannot bake this sound" >&2
  rm -rf "$work"
}
trap cleanUp EXIT

fail() {
  echo "$place: $1" >&2
  exit 1
}

# Runs a tool that has nothing to say when all is well. These tools only warn about clipping or a
# bar of the wrong length and carry on, so any word from them is a failure.
strictly() {
  local said
  said=$("$@" 2>&1) || fail "$said"
  [[ -z $said ]] || fail "$said"
}

sox() { strictly command "${SOX:-sox}" -R -D "$@"; }
samplesIn() { command "${SOX:-sox}" --info -s "$1"; }

# Sets `samples` to the length of $1 milliseconds.
toSamples() {
  [[ $1 =~ ^(0|[1-9][0-9]*)$ ]] || fail "'$1' is not a time in milliseconds"
  samples=$(($1 * rate / 1000))
}

# Sets `fades` to the effects that give $2 samples the envelope named $1.
toFades() {
  local all=${2}s most=$(($2 - 60))s
  case $1 in
    hit) fades="fade t 40s $all $most fade t 0 $all $most fade t 0 $all $most" ;;
    fall) fades="fade q $(($2 / 12))s $all $(($2 * 3 / 4))s" ;;
    arch) fades="fade q $(($2 / 3))s $all $(($2 / 2))s" ;;
    swell) fades="fade t $(($2 * 7 / 8))s $all $(($2 / 10))s" ;;
    hold) fades="fade q 200s $all 400s" ;;
    bare) fades= ;;
    *) fail "there is no envelope '$1'" ;;
  esac
}

# Renders one layer of a recipe, once for each of its starting times, and adds them to `layers`.
addLayer() {
  local starts peak length envelope chain start voice=$work/voice.sox
  read -r starts peak length envelope chain <<<"$1"
  [[ $chain == *'|'* ]] || chain+='|'
  toSamples "$length"
  toFades "$envelope" "$samples"
  chain=${chain//synth/synth ${samples}s} # a wave that is mixed in lasts as long as the first
  # shellcheck disable=SC2086 # the chains are lists of words
  sox -r $rate -c 1 -n "$voice" synth "${samples}s" ${chain%%|*} gain $headroom ${chain#*|} $fades \
    norm $headroom gain "$peak"
  for start in ${starts//,/ }; do
    toSamples "$start"
    sox "$voice" "$work/${#layers[@]}.sox" pad "${samples}s"
    layers+=("$work/${#layers[@]}.sox")
  done
}

# Sums the files in `layers` into $1 and applies the effects that follow.
mixLayers() {
  local layer inputs=()
  for layer in "${layers[@]}"; do
    inputs+=(-v 1 "$layer")
  done
  ((${#layers[@]} == 1)) || inputs=(-m "${inputs[@]}")
  sox "${inputs[@]}" "$@"
}

renderRecipe() {
  local word rest number=0 effects='' layers=()
  while read -r word rest || [[ $word ]]; do
    place=$source:$((++number))
    case $word in
      '' | '#'*) ;;
      level) level=$rest ;;
      loop) toSamples "$rest" && period=$samples ;;
      mix) effects=$rest ;;
      *) addLayer "$word $rest" ;;
    esac
  done <"$source"
  place=$source
  ((${#layers[@]} > 0)) || fail "the recipe has no layer"
  # The padding lets filters and echoes ring out; the high-pass takes out any offset.
  # shellcheck disable=SC2086
  mixLayers "$work/sound.sox" pad 0 1.5 $effects highpass 30
}

renderScore() {
  local beats tempo
  level=$(sed -n 's/^%%bake level //p' "$source")
  beats=$(sed -n 's/^%%bake loop //p' "$source")
  if [[ $beats ]]; then
    tempo=$(sed -n 's|^Q:1/4=||p' "$source")
    period=$((beats * 60 * rate / tempo))
  fi
  strictly "${ABC2MIDI:-abc2midi}" "$source" -silent -o "$work/score.mid"
  # The empty command file keeps the user's own FluidSynth settings out.
  strictly "${FLUIDSYNTH:-fluidsynth}" -niq -f /dev/null -r $rate -g 0.2 -O float -F "$work/played.wav" \
    -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.55 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
    "$SOUND_FONT" "$work/score.mid"
  sox -V1 "$work/played.wav" "$work/sound.sox" highpass 35 treble 3
}

# Lays what rings on past the end of a loop over its start, where it is heard the next time round.
closeLoop() {
  local layers=("$work/body.sox" "$work/tail.sox")
  (($(samplesIn "$work/sound.sox") > period)) || fail "the sound is shorter than its loop"
  sox "$work/sound.sox" "${layers[0]}" trim 0 "${period}s"
  sox "$work/sound.sox" "${layers[1]}" trim "${period}s"
  mixLayers "$work/whole.sox" trim 0 "${period}s"
}

trimTail() {
  sox "$work/sound.sox" "$work/whole.sox" norm $ceiling reverse silence 1 1s -54d fade t 200s reverse
}

# Writes the sound to $1 at its level, or as near to it as the ceiling allows.
master() {
  local gain
  [[ $level =~ ^-[0-9]+$ ]] || fail "the level is missing or is not a negative number of decibels"
  gain=$(command "${SOX:-sox}" "$work/whole.sox" -n pad 0.5 0.5 stats -w 0.1 2>&1 |
    awk -v level="$level" -v ceiling=$ceiling '
      /^Pk lev dB/ { room = ceiling - $4 }
      /^RMS Pk dB/ { wanted = level - $4 }
      END { print (wanted < room ? wanted : room) }')
  sox "$work/whole.sox" -b 16 "$1" gain "$gain"
}

case $source in
  *.recipe) renderRecipe ;;
  *.abc) renderScore ;;
  *) fail "neither a recipe nor a score" ;;
esac
if [[ $period ]]; then closeLoop; else trimTail; fi
master "$work/product.wav"
if [[ $product == *.mp3 ]]; then
  # LAME's header records the encoder's delay and padding. The decoder drops both, so a loop joins.
  strictly "${LAME:-lame}" --quiet --noreplaygain -V 4 "$work/product.wav" "$work/product.mp3"
fi
mkdir -p "$(dirname "$product")"
mv "$work/product.${product##*.}" "$product"
