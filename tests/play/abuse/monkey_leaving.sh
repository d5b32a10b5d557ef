#!/bin/bash
# Random presses in a stage's pause menu and its back dialog, among them the way home and then resume while the stage
# is still going: home opens and takes taps, not left paused with nothing shown. The seed gives that order of presses.
set -eu
build=$(realpath "$1")
"$build/pebblix-drive" --seed 93 - <<'SCRIPT'
cleared 2 2 0 50
stage 2 2 1
route 0.1
monkey 5000
home
stage 2 2 2
route 0.1
monkey 5000
home
SCRIPT
