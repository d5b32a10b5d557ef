#!/bin/bash
# Bakes one tune (.abc) or effect recipe (.sox) into Ogg Vorbis. The formats are in docs/content/sound.md.
# usage: bake_sound.sh SOURCE OUTPUT.ogg SOUND_BANK
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1

source=$1 output=$2 bank=$3
rate=44100
music_loudness=-23   # dB, over the whole loop
effect_loudness=-16  # dB, over the loudest tenth of a second
ceiling=-2           # dB; the encoder overshoots a little

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

# Repeatable noise, no dither, errors only.
run_sox() { sox -R -D -V1 "$@"; }
float=(-e float -b 32)

# The value of a "% name: value" (ABC) or "# name: value" (recipe) line.
setting() { sed -n "s/^[%#] $1: *//p" "$source"; }

render_tune() {
    abc2midi "$source" -o "$scratch/tune.mid" >"$scratch/log" || fail "$(cat "$scratch/log")"
    # A bar of the wrong length is only a warning to abc2midi, but it puts a voice out of step.
    if grep -E '^(Error|Warning)' "$scratch/log" >&2; then fail "the notation has faults"; fi
    fluidsynth -niq -g 0.3 -r $rate -C0 -O float -T wav -F "$scratch/dry.wav" \
        -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.6 -o synth.reverb.width=0.8 "$bank" "$scratch/tune.mid"
}

render_recipe() {
    local start effects layers=() layer number=0
    while read -r start effects; do
        number=$((number + 1))
        [[ -z $start || $start == \#* ]] && continue
        layer=$scratch/layer$number.wav
        read -ra effects <<<"$effects"
        run_sox -r $rate -c 1 -n "${float[@]}" "$layer" "${effects[@]}" pad "$start" || fail "line $number"
        layers+=(-v 0.2 "$layer")
    done <"$source"
    ((${#layers[@]} > 0)) || fail "no layers"
    ((${#layers[@]} == 3)) || layers=(-m "${layers[@]}")
    run_sox "${layers[@]}" "${float[@]}" "$scratch/dry.wav"
}

# Lays what rings on after the last bar over the first, so that the end runs into the start without a seam.
close_loop() {
    local beats=$1 tempo samples
    tempo=$(sed -n 's|^Q: *1/4=||p' "$source")
    samples=$((beats * 60 * rate / tempo))
    run_sox "$scratch/dry.wav" "$scratch/tail.wav" trim ${samples}s fade t 0 -0 0.2
    run_sox -m -v 1 "$scratch/dry.wav" -v 1 "$scratch/tail.wav" "$scratch/cut.wav" trim 0 ${samples}s
}

# An effect holds one of a few sources while it lasts, so its inaudible tail is cut off.
cut_tail() {
    run_sox "$scratch/dry.wav" "$scratch/cut.wav" highpass 30 norm -3 \
        reverse silence 1 1 -46d fade t 0.01 reverse fade t 0.001
}

# One figure of SoX's statistics, after the given effects.
measure() {
    local figure=$1
    shift
    sox "$scratch/cut.wav" -n "$@" stats -w 0.1 2>&1 | awk -v figure="$figure" 'index($0, figure) == 1 { print $4 }'
}

# The filter roughly follows the ear, which hears less of the bass and more of the treble.
hearing=(gain -4 highpass -1 150 treble 4 1500)

case $source in
    *.abc) render_tune ;;
    *) render_recipe ;;
esac

beats=$(setting loop)
if [[ -n $beats ]]; then
    close_loop "$beats"
    target=$music_loudness
    loudness=$(measure "RMS lev dB" "${hearing[@]}")
else
    cut_tail
    target=$effect_loudness
    loudness=$(measure "RMS Pk dB" "${hearing[@]}" pad 0.5 0.5)
fi

level=$(setting level)
gain=$(awk -v wanted="$target" -v level="${level:-0}" -v loudness="$loudness" -v ceiling=$ceiling \
    -v peak="$(measure "Pk lev dB")" \
    'BEGIN { gain = wanted + level - (loudness + 4); print (gain < ceiling - peak ? gain : ceiling - peak) }')

mkdir -p "$(dirname "$output")"
run_sox "$scratch/cut.wav" -C 4 --comment "" "$output" gain "$gain"
