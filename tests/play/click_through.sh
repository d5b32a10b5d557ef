#!/bin/bash
# The real program under a real mouse and keyboard: from a cold start through the agreement and the prologue to the
# home screen, into the first stage, and along it on the keys.
set -eu
build=$(realpath "$1")
if [[ ${2-} != --on-display ]]; then
    if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
        echo "skipped: this needs a virtual X display, and xvfb-run or Xvfb is not installed"
        exit 77
    fi
    exec xvfb-run -a -s '-screen 0 1600x900x24' bash "$0" "$build" --on-display
fi
work=$(mktemp -d)
cd "$work"
# Display and graphics drivers keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

"$build/pebblix" --save-dir save 2>errors &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name Pebblix)

secret() { sed -n "s/ *$1: //p" "$build/content/Settings/Build.asset.yaml" | tr -d '\n' | od -An -tx1 | tr -d ' \n'; }

# saved KEY: the stored block, deciphered.
saved() {
    grep -so "\"$1\": *\"[^\"]*\"" save/prefs.json | cut -d'"' -f4 | base64 -d |
        openssl aes-128-cbc -d -K "$(secret AES_KEY)" -iv "$(secret AES_IV)" 2>/dev/null
}

prologue_seen() { saved KELBOT_GAME_DATA | grep -q '"m_prologueFlag": *true'; }

# The hint that brings the jump button is some way to the right of the start, so only walking gets there.
jump_taught() {
    local flags  # none until the stage's block is first saved
    flags=$(saved KELBOT_STAGE | grep -o '"m_tutorialFlag": *[0-9]*' | grep -o '[0-9]*$') || true
    ((${flags:-0} & 2))
}

saved_again() { [[ save/prefs.json -nt reached_home ]]; }

# click_until CONDITION X,Y... goes round the points, so that it needs no guess at how fast the machine is.
click_until() {
    local condition=$1 deadline=$((SECONDS + 150))
    shift
    while ((SECONDS < deadline)); do
        for point in "$@"; do
            "$condition" && return
            xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" click 1
            sleep 0.5
        done
    done
    echo "gave up waiting for $condition: $(cat errors)"
    exit 1
}

# Places in a window of 1280 x 720.
terms=440,360 privacy=840,360 close_page=1143,64 agree=800,497 ok=640,447 page_on=1207,360 finish=1033,660
first_stage=264,377 start=640,568

click_until prologue_seen $terms $close_page $privacy $close_page $agree $ok $page_on $page_on $page_on $finish
# Only the home screen can start a stage, and it saves when it does.
sleep 1
touch reached_home
click_until saved_again $first_stage $start
jump_taught && { echo "the jump was taught before the stage was played"; exit 1; }

# Walk on the keys for a while, then close the options of the pause menu, which saves, and play on.
pause=1210,61 options=640,366 close_options=1082,130 resume=640,250
deadline=$((SECONDS + 150))
until jump_taught; do
    if ((SECONDS > deadline)); then
        echo "the keys never walked the hero to the hint: $(cat errors)"
        exit 1
    fi
    xdotool mousemove --window "$window" 640 700 keydown d
    sleep 3
    xdotool keyup d
    for point in $pause $options $close_options $resume; do
        xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" click 1
        sleep 1
    done
done

kill -TERM $game
wait $game
! grep '^error' errors
