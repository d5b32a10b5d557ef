#!/usr/bin/env python3
"""Plays the stages' routes at many seeds, as CI plays them at a few, and counts the wins.

usage: tests/play/route_sweep.py BUILD [STAGE ...] [--seeds 101-120] [--plays 0,1,2,best] [--jobs 6] [--shots DIR]
A STAGE is WORLD_STAGE counted from 1 as in the scene names (6_4); all 24 by default. Each play is one run of the
driver, with the script that CI gives it: the route, then the rating it must earn (Great, or Amazing and the lost item
for `best`). It prints each loss with the driver's last words, then the count of wins by play. With --shots, each loss
is played again to write a picture of every hit that the hero takes and of his death into DIR, named after the play.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys


def seeds_of(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds.extend(range(int(first), int(last or first) + 1))
    return seeds


def script_of(world, stage, play, shots=None):
    lines = [f"stage {world - 1} {stage - 1} {0 if play == 'best' else play}"]
    if shots:
        lines.append(f"hurtshots {shots}")
    lines += ["route best", "rated Amazing lost"] if play == "best" else ["route", "rated Great"]
    return "\n".join(lines) + "\n"


def play(drive, world, stage, play, seed, shots=None):
    script = script_of(world, stage, play, shots)
    run = subprocess.run([drive, "--seed", str(seed), "-"], input=script, text=True, capture_output=True)
    words = (run.stderr.strip().splitlines() or [""])[-1]
    return run.returncode == 0, words


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("stages", nargs="*")
    parser.add_argument("--seeds", default="101-120")
    parser.add_argument("--plays", default="0,1,2,best")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--shots")
    options = parser.parse_args()

    drive = os.path.join(options.build, "pebblix-drive")
    stages = [tuple(map(int, s.split("_"))) for s in options.stages] or [(w, s) for w in range(1, 7) for s in range(1, 5)]
    plays = options.plays.split(",")
    seeds = seeds_of(options.seeds)
    games = [(w, s, p, seed) for (w, s) in stages for p in plays for seed in seeds]

    wins = {p: 0 for p in plays}
    losses = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = {pool.submit(play, drive, *game): game for game in games}
        for future in concurrent.futures.as_completed(futures):
            game = futures[future]
            won, words = future.result()
            if won:
                wins[game[2]] += 1
            else:
                losses.append((game, words))
                print(f"Stage_{game[0]}_{game[1]} {game[2]} seed {game[3]}: {words}", flush=True)

    if options.shots and losses:
        os.makedirs(options.shots, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            for (w, s, p, seed), _ in losses:
                prefix = os.path.join(os.path.abspath(options.shots), f"Stage_{w}_{s}.{p}.seed{seed}")
                pool.submit(play, drive, w, s, p, seed, prefix)

    each = len(stages) * len(seeds)
    for p in plays:
        print(f"{p}: {wins[p]} of {each} won")
    print(f"all: {sum(wins.values())} of {len(games)} won")
    return 1 if losses else 0


if __name__ == "__main__":
    sys.exit(main())
