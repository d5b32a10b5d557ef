#!/usr/bin/env python3
"""Counts the instructions of a dust frame and of a bare Box2D step, which no load on the machine disturbs.

usage: bench/dust_instructions.py BUILD [PIECES ...] [--lines]
PIECES are the benchmarks' sizes, 1024 and 4096 by default. Each benchmark runs under callgrind (valgrind), which
counts from the start of its measured steps to their end, and the count is divided by the steps. It prints the
millions of instructions a step of `DustFrame` and of `BareBox2D` take, and their ratio. Under callgrind a run takes
about fifty times as long as it does alone: some minutes for 4096 pieces. The sizes run side by side, one process for
each benchmark and size.

With --lines, callgrind also plays a cache of 32 KiB in front of one of 512 KiB, as a core of the machine the figures
were taken on has, and it prints the thousands of lines of 64 bytes a step reads or writes that the larger cache does
not hold: the memory a step reaches for past its caches, which instructions do not show. Like the instructions it is
the same on a busy machine as on an idle one. It leaves out what the processor asks for ahead, so it tells how much
memory a step reaches for, not how long it waits for it; it takes about twice as long.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

STEPS = 300  # the benchmarks' Iterations


# A core's first data cache and the one behind it: size, ways, line.
FIRST_CACHE = "32768,8,64"
SECOND_CACHE = "524288,8,64"


def start(bench, name, pieces, folder, lines):
    out = os.path.join(folder, f"{name}.{pieces}")
    command = ["valgrind", "--tool=callgrind", "--zero-before=benchmark::State::StartKeepRunning()",
               "--dump-after=benchmark::State::FinishKeepRunning()", f"--callgrind-out-file={out}"]
    if lines:
        command += ["--cache-sim=yes", f"--D1={FIRST_CACHE}", f"--LL={SECOND_CACHE}"]
    command += [bench, f"--benchmark_filter=^{name}/{pieces}/"]
    return out, subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def counts_a_step(out):
    """Millions of instructions, and thousands of lines missed in the second cache where it was played, a step."""
    # The dump made when the measured steps end is the first one after the start.
    events, totals = None, None
    with open(out + ".1") as dump:
        for line in dump:
            if line.startswith("events:"):
                events = line.split()[1:]
            elif match := re.match(r"(summary|totals):((?: \d+)+)", line):
                totals = dict(zip(events or ["Ir"], map(int, match.group(2).split())))
    if not totals:
        raise RuntimeError(f"no count in {out}.1")
    missed = totals["DLmr"] + totals["DLmw"] if "DLmr" in totals else None
    return totals["Ir"] / STEPS / 1e6, missed and missed / STEPS / 1e3


def install_measuring_aids():
    """Installs those of the packages that the measuring needs which this machine lacks."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    subprocess.run(["bash", "-c", "source cmake/prepare.sh && install_packages cmake/measure-packages.txt"], cwd=root,
                   check=True)
    if not shutil.which("valgrind"):
        sys.exit("valgrind is needed to count instructions: install Debian's valgrind")


def main():
    arguments = [argument for argument in sys.argv[1:] if argument != "--lines"]
    lines = len(arguments) < len(sys.argv) - 1
    if not arguments:
        sys.exit(__doc__)
    install_measuring_aids()
    bench = os.path.join(arguments[0], "pebblix-bench")
    sizes = arguments[1:] or ["1024", "4096"]
    with tempfile.TemporaryDirectory() as folder:
        runs = [(name, pieces, *start(bench, name, pieces, folder, lines)) for pieces in sizes
                for name in ("DustFrame", "BareBox2D")]
        for name, pieces, out, process in runs:
            if process.wait() != 0:
                sys.exit(f"{name}/{pieces} failed under callgrind")
        counts = {(name, pieces): counts_a_step(out) for name, pieces, out, _ in runs}
    print("pieces  DustFrame  BareBox2D  ratio   (millions of instructions a step)")
    for pieces in sizes:
        dust, bare = counts["DustFrame", pieces][0], counts["BareBox2D", pieces][0]
        print(f"{pieces:>6}  {dust:9.2f}  {bare:9.2f}  {dust / bare:5.3f}")
    if lines:
        print("pieces  DustFrame  BareBox2D  ratio   (thousands of lines a step missed in the second cache)")
        for pieces in sizes:
            dust, bare = counts["DustFrame", pieces][1], counts["BareBox2D", pieces][1]
            print(f"{pieces:>6}  {dust:9.1f}  {bare:9.1f}  {dust / bare:5.3f}")


if __name__ == "__main__":
    main()
