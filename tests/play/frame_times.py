#!/usr/bin/env python3
"""Plays stages along their routes through the driver and prints how long their frames took, draw list included.

usage: tests/play/frame_times.py BUILD [STAGE ...] [--difficulties 0,1,2] [--repeat N]
A STAGE is WORLD_STAGE counted from 1 as in the scene names (6_4); all 24 by default. For each play it prints, in
milliseconds of processor time: the median, 99th percentile and longest frame of the stage from its load to its end;
the longest in play, that is after its first second and before the last half second, where the result comes; the
longest in that first second; the load itself (the stage's first frame); the longest in the last half second (the
result's first frame); and the longest frame of the loading screen. The last two columns are the 99th percentile and
the longest by the wall clock. On a busy machine the wall clock also counts the waits for a core, so the processor's
figures are the ones to hold to a limit. Each play starts from cold in a process of its own, so that the first use of
each sound and picture is in it.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

DIFFICULTY_NAMES = ["", "_Hard", "_VeryHard"]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def timed_rows(drive, world, stage, difficulty):
    """Plays a stage along its route and returns the driver's line for each frame, split at its tabs."""
    with tempfile.NamedTemporaryFile("r", suffix=".tsv") as times:
        script = f"stage {world - 1} {stage - 1} {difficulty}\nroute\n"
        run = subprocess.run([drive, "--frame-times", times.name, "-"], input=script, text=True, capture_output=True)
        if run.returncode != 0:
            sys.exit(f"Stage_{world}_{stage} at {difficulty}: {run.stderr.strip()}")
        return [line.rstrip("\n").split("\t") for line in times if line.strip()]


def play(drive, world, stage, difficulty):
    rows = timed_rows(drive, world, stage, difficulty)
    return [(scene, int(wall) / 1000, int(work) / 1000) for scene, wall, work, *_ in rows]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("stages", nargs="*")
    parser.add_argument("--difficulties", default="0,1,2")
    parser.add_argument("--repeat", type=int, default=1)
    options = parser.parse_args()
    drive = os.path.join(options.build, "pebblix-drive")
    stages = options.stages or [f"{w}_{s}" for w in range(1, 7) for s in range(1, 5)]
    print("stage\tframes\tp50\tp99\tplay max\topening max\tload\tresult\tloading max\twall p99\twall max")
    every, everyWall, everyPlay = [], [], []
    for name in stages:
        world, stage = (int(part) for part in name.split("_"))
        for difficulty in (int(d) for d in options.difficulties.split(",")):
            scene = f"Stage_{world}_{stage}{DIFFICULTY_NAMES[difficulty]}"
            for _ in range(options.repeat):
                frames = play(drive, world, stage, difficulty)
                first = next(i for i, frame in enumerate(frames) if frame[0] == scene)
                played = [work for s, _, work in frames[first + 1 :] if s == scene]
                wall = [ms for s, ms, _ in frames[first + 1 :] if s == scene]
                loading = [work for s, _, work in frames[:first] if s == "LoadingScreen"] or [0]
                inPlay = played[60:-30]
                every += played
                everyWall += wall
                everyPlay += inPlay
                columns = [statistics.median(played), percentile(played, 0.99), max(inPlay), max(played[:60])]
                columns += [frames[first][2], max(played[-30:]), max(loading), percentile(wall, 0.99), max(wall)]
                print(scene, len(played), *(f"{value:.3f}" for value in columns), sep="\t", flush=True)
    columns = [statistics.median(every), percentile(every, 0.99), max(everyPlay)]
    print("all", len(every), *(f"{value:.3f}" for value in columns), sep="\t")
    wallColumns = [statistics.median(everyWall), percentile(everyWall, 0.99)]
    print("all wall", len(everyWall), *(f"{value:.3f}" for value in wallColumns), sep="\t")


if __name__ == "__main__":
    main()
