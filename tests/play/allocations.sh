#!/bin/bash
# The benchmarks' counts, which unlike their times mean the same on any machine: a steady frame, step, draw list,
# graph tick, bus send and warm pool allocate nothing, and a busy stage draws in few calls. The times are read as
# ratios by hand (docs/performance.md).
set -eu
build=$(realpath "$1")
if [[ ! -x $build/pebblix-bench ]]; then
    echo "skipped: the benchmarks are not built here (they count allocations as the sanitizers do)"
    exit 77
fi
# The largest sizes take long and count nothing the smaller ones do not.
"$build/pebblix-bench" --benchmark_filter='-/4096' --benchmark_min_time=0.01 --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys

# Where "allocations" counts what is meant to allocate: a new object each time, and the starts and ends of sweeps.
allocating = ("CopyAndDestroy", "DustFrame/")
faults = []
for run in json.load(sys.stdin)["benchmarks"]:
    name = run["name"]
    for counter, value in run.items():
        if not counter.endswith("allocations"):
            continue
        if counter == "allocations" and name.startswith(allocating):
            continue
        if value != 0:
            faults.append(f"{name}: {counter} = {value:g}")
    calls = run.get("draw calls", 0)
    if name.startswith("DrawBusyStage") and calls > 20:
        faults.append(f"{name}: {calls:g} draw calls")
if faults:
    sys.exit("\n".join(faults))
'
