#!/bin/bash
# A save folder on a small disk that fills up, and then turns read-only: the game goes on, the save already made
# stays as it was, and once the disk takes writes again the next save goes through.
set -eu
build=$(realpath "$1")
if [[ ${2-} != --own-mounts ]]; then
    if [[ $(id -u) != 0 ]] || ! unshare --mount --propagation private true 2>/dev/null; then
        echo "skipped: this mounts a small disk of its own, which needs root and mount namespaces"
        exit 77
    fi
    exec unshare --mount --propagation private bash "$0" "$build" --own-mounts
fi
work=$(mktemp -d)
trap 'umount "$work/save" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/save"
mount -t tmpfs -o size=256k tmpfs "$work/save"

# The options panel saves the throw type as it closes.
save_throw_type='ready TopButton
tap TopButton
ready Push
tap Push
tap BottomButton
ready Shown/Stage1/Play'

"$build/pebblix-drive" --save-dir "$work/save" - <<SCRIPT
cleared 1 1 0 60
expect KelbotSave KelbotSave.m_systemData.m_throwType 0

# Full: each failed save is an error in the log, and play goes on.
folder full
expect error Cannot write
$save_throw_type
expect KelbotSave KelbotSave.m_systemData.m_throwType 1
stage 0 0 0
until log GameStart
monkey 300
home
restart
home
expect KelbotSave KelbotSave.m_systemData.m_throwType 0
expect KelbotSave KelbotSave.m_stageData.m_HighestClearWorld 1

# Read-only, and full still beneath: the same.
folder read-only
$save_throw_type
restart
home
expect KelbotSave KelbotSave.m_systemData.m_throwType 0

# Writable again: the next save is kept.
folder writable
$save_throw_type
restart
home
expect KelbotSave KelbotSave.m_systemData.m_throwType 1
expect KelbotSave KelbotSave.m_stageData.m_HighestClearWorld 1
SCRIPT
