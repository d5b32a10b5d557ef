#!/bin/bash
# The real program: its options, its one-line failures, and a window that opens, resizes and closes cleanly.
set -eu
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Display and graphics drivers keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

# fails_with TEXT COMMAND...
fails_with() {
    local text=$1
    shift
    if "$@" 2>errors || [[ $(wc -l <errors) != 1 ]] || ! grep -q -- "$text" errors; then
        echo "'$*' should fail with one line about '$text', but said: $(cat errors)"
        exit 1
    fi
}

"$build/pebblix" --help | grep -q -- --save-dir
"$build/pebblix" --version | grep -qE '^pebblix [0-9]'
fails_with nonsense "$build/pebblix" --nonsense
fails_with display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/pebblix" --save-dir save
fails_with OpenGL env SDL_VIDEODRIVER=dummy "$build/pebblix" --save-dir save
cp "$build/pebblix" alone
fails_with content ./alone --save-dir save

cat >session.sh <<'END'
"$1/pebblix" --save-dir save 2>errors &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name Pebblix)
xdotool getwindowgeometry "$window" | grep -q 1280x720
xdotool windowsize --sync "$window" 800 600
sleep 1
kill -TERM $game
wait $game
END
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
if ! xvfb-run -a -s '-screen 0 1600x900x24' bash -eu session.sh "$build" || grep -q '^error' errors; then
    echo "the window did not open and close cleanly: $(cat errors)"
    exit 1
fi
