#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(cd "$root" && source cmake/prepare.sh && build default pebblix)
exec "$root/build/pebblix" "$@"
