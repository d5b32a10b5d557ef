#!/bin/bash
# Draws a set of frames through the real GL path off screen and compares them with the ones kept beside this script,
# so that a change to drawing that should change no pixel shows every pixel it changes. The frames: the title and home,
# each world's stages at the start and halfway along their routes, the pause menu, the result, game over and the
# fader on its way, in both languages and at 16:9, 4:3 and 21:9.
# usage: reference_frames.sh BUILD [--update]
# The pictures are left in BUILD/reference-frames; --update writes their checksums as the new reference. The software
# GL's version and the processor's widest vectors can change its rounding, so a reference drawn with others is not
# compared with: the script says so and counts as skipped.
set -eu
# The software GL's threads leave dynamic thread-local blocks that the leak checker's walk at exit can trip over in
# the sanitized build, so these plays, like the real window's, are checked for bad memory use but not for leaks.
export ASAN_OPTIONS=detect_leaks=0
here=$(dirname "$(readlink -f "$0")")
build=$(realpath "$1")
reference=$here/reference_frames.txt
drawn_by="# drawn by Mesa $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null || echo unknown) with $(grep -qw avx512f /proc/cpuinfo && echo 512 || echo 256)-bit vectors"
if [[ ${2:-} != --update && $(head -n 1 "$reference") != "$drawn_by" ]]; then
    echo "the reference frames were $(head -n 1 "$reference" | cut -c3-), and this machine draws with another;"
    echo "make them anew with --update at the commit before the change to compare"
    exit 77
fi
out=$build/reference-frames
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out"
cd "$work"

# A save past the first run, so that the title leads home.
"$build/pebblix-drive" --save-dir save "$here/first_run.drive" >/dev/null

# screens LANGUAGE WIDTH HEIGHT: the screens around a stage.
screens() {
    local name=$1_$2x$3
    cat >"$name.drive" <<END
size $2 $3
language $1
scene Title
ready TitleScreen/Start
shot $name-title.png
tap TitleScreen/Start
until shown Home
ready Shown/Stage2/Play
shot $name-home.png
stage 0 1 0 Sprint
until log GameStart
shot $name-start.png
tap PauseButton
ready GiveUp
shot $name-pause.png
tap Resume
until gone PauseMenu
run 43
until shown Verdict
wait 1
shot $name-result.png
ready GoHome
tap GoHome
wait 0.2
shot $name-fade-1.png
wait 0.2
shot $name-fade-2.png
wait 0.2
shot $name-fade-3.png
until scene Title
stage 0 1 0 Sprint
until log GameStart
run 25
hurt 30
ready Revive
shot $name-game-over.png
stage 2 0 0
until log GameStart
shot $name-stage-3-1.png
END
}

# world NUMBER: its four stages, at the start and halfway.
world() {
    local stage
    for stage in 1 2 3 4; do
        cat <<END
stage $(($1 - 1)) $((stage - 1)) 0
until log GameStart
shot stage-$1-$stage-start.png
route 0.5
shot stage-$1-$stage-halfway.png
END
    done >"world-$1.drive"
}

for language in English Japanese; do
    for size in "1280 720" "960 720" "1680 720"; do
        # shellcheck disable=SC2086
        screens $language $size
    done
done
for number in 1 2 3 4 5 6; do world $number; done

play() {
    local name=${1%.drive}
    mkdir "$name"
    cp -r save "$name/save"
    cd "$name"
    if ! "$build/pebblix-drive" --save-dir save "../$1" >log 2>&1; then
        echo "$1 failed:"
        cat log
        return 1
    fi
    mv ./*.png "$out"
}
export -f play
export build out
ls ./*.drive | xargs -P 4 -I{} bash -c 'play "$(basename {})"'

(cd "$out" && sha256sum -- *.png) >checksums
if [[ ${2:-} == --update ]]; then
    (echo "$drawn_by" && cat checksums) >"$reference"
    echo "$(wc -l <checksums) frames written to $reference"
    exit 0
fi
if ! diff <(grep -v '^#' "$reference" | awk '{print $2, $1}') <(awk '{print $2, $1}' checksums) >changes; then
    echo "frames that differ from the reference (name, checksum; < kept, > now), pictures in $out:"
    cat changes
    exit 1
fi
echo "$(wc -l <checksums) frames as the reference"
