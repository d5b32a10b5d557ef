#!/usr/bin/env python3
"""Counts the instructions of a dust frame and of a bare Box2D step, which no load on the machine disturbs.

usage: bench/dust_instructions.py BUILD [PIECES ...]
PIECES are the benchmarks' sizes, 1024 and 4096 by default. Each benchmark runs under callgrind (valgrind), which
counts from the start of its measured steps to their end, and the count is divided by the steps. It prints the
millions of instructions a step of `DustFrame` and of `BareBox2D` take, and their ratio. Under callgrind a run takes
about fifty times as long as it does alone: some minutes for 4096 pieces. The sizes run side by side, one process for
each benchmark and size.
"""

import os
import re
import subprocess
import sys
import tempfile

STEPS = 300  # the benchmarks' Iterations


def start(bench, name, pieces, folder):
    out = os.path.join(folder, f"{name}.{pieces}")
    command = ["valgrind", "--tool=callgrind", "--zero-before=benchmark::State::StartKeepRunning()",
               "--dump-after=benchmark::State::FinishKeepRunning()", f"--callgrind-out-file={out}", bench,
               f"--benchmark_filter=^{name}/{pieces}/"]
    return out, subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def millions_a_step(out):
    # The dump made when the measured steps end is the first one after the start.
    with open(out + ".1") as dump:
        for line in dump:
            if match := re.match(r"(summary|totals): (\d+)", line):
                return int(match.group(2)) / STEPS / 1e6
    raise RuntimeError(f"no count in {out}.1")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bench = os.path.join(sys.argv[1], "pebblix-bench")
    sizes = sys.argv[2:] or ["1024", "4096"]
    with tempfile.TemporaryDirectory() as folder:
        runs = [(name, pieces, *start(bench, name, pieces, folder)) for pieces in sizes
                for name in ("DustFrame", "BareBox2D")]
        for name, pieces, out, process in runs:
            if process.wait() != 0:
                sys.exit(f"{name}/{pieces} failed under callgrind")
        counts = {(name, pieces): millions_a_step(out) for name, pieces, out, _ in runs}
    print("pieces  DustFrame  BareBox2D  ratio   (millions of instructions a step)")
    for pieces in sizes:
        dust, bare = counts["DustFrame", pieces], counts["BareBox2D", pieces]
        print(f"{pieces:>6}  {dust:9.2f}  {bare:9.2f}  {dust / bare:5.3f}")


if __name__ == "__main__":
    main()
