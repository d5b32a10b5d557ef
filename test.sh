#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# usage: ./test.sh [--sanitize] [ctest options, such as -L physics]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source cmake/prepare.sh

preset=default
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi
build $preset
ctest --preset $preset --parallel "$(nproc)" "$@"
