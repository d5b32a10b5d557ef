#!/usr/bin/env python3
"""Plays stages along their routes through the driver and prints how many screens of pixels their frames fill.

usage: tests/play/fill_figures.py BUILD [STAGE ...] [--difficulties 0,2]
A STAGE is WORLD_STAGE counted from 1 as in the scene names (6_4); all 24 by default. The figure is the area of every
triangle in a frame's draw list within its clip, over the screen's (1280 x 720): 1 is every pixel once. For each play
it prints the figure a second after the hero can move (the stage standing at its start); the median and the highest
in play, from then to the last half second, where the result comes; the frame of the highest, counted from the load;
and the highest of the opening before it, whose grey picture is a full-screen pass, a screen more. Then the highest in
play of each world.
"""

import argparse
import os
import statistics
import subprocess

from frame_times import DIFFICULTY_NAMES, timed_rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("stages", nargs="*")
    parser.add_argument("--difficulties", default="0,2")
    options = parser.parse_args()
    drive = os.path.join(options.build, "pebblix-drive")
    stages = options.stages or [f"{w}_{s}" for w in range(1, 7) for s in range(1, 5)]
    print("stage\tstanding\tmedian\thighest\tat frame\topening")
    worlds = {}
    for name in stages:
        world, stage = (int(part) for part in name.split("_"))
        for difficulty in (int(d) for d in options.difficulties.split(",")):
            scene = f"Stage_{world}_{stage}{DIFFICULTY_NAMES[difficulty]}"
            rows = timed_rows(drive, world, stage, difficulty)
            filled = [float(row[3]) for row in rows if row[0] == scene][:-30]
            script = f"stage {world - 1} {stage - 1} {difficulty}\nuntil log GameStart\nwait 1\nstatus\nfilled\n"
            said = subprocess.run([drive, "-"], input=script, text=True, capture_output=True, check=True).stdout
            start = round(float(said.split(" after ")[1].split()[0]) * 60)
            standing = float(said.split("filled")[0].split(": ")[-1].split()[0])
            highest = max(filled[start:])
            worlds[world] = max(worlds.get(world, 0), highest)
            columns = [standing, statistics.median(filled[start:]), highest]
            print(scene, *(f"{value:.2f}" for value in columns), filled.index(highest, start),
                  f"{max(filled[:start]):.2f}", sep="\t", flush=True)
    for world, highest in sorted(worlds.items()):
        print(f"world {world}\t\t\t{highest:.2f}")


if __name__ == "__main__":
    main()
