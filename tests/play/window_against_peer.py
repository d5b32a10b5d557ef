#!/usr/bin/env python3
"""Measures the game's first stage in a real window in turns with a peer of its kind, SuperTux, in its first level,
in the same window size and on the same GL, and prints both side by side.

usage: xvfb-run -a -s '-screen 0 1600x900x24' tests/play/window_against_peer.py BUILD [--rounds N] [--seconds N]
                                                                                 [--before OTHER_BUILD]
It needs what window_figures.py needs, and Debian's supertux, which is installed for measuring only (the game does
not depend on it). Each round plays the game, then the peer, each from launch for N seconds (20 by default) once it
plays; taking them in turns spreads the machine's load over both. Per round it prints, for each: frames a second,
processor time a shown frame (all threads; the figure to compare), peak memory and the load average; then the ratio
of the processor times, and at the end the range of the ratios. With --before, another build of the game (an
earlier commit) takes its turn in each round too, so that a change is measured against the peer and against what it
changed in one run.
"""

import argparse
import os
import sys
import tempfile

from window_figures import TO_FIRST_STAGE, game_command, install_measuring_aids, measure

PEER = ["/usr/games/supertux2", "--window", "--geometry", "1280x720", "--renderer", "opengl",
        "/usr/share/games/supertux2/levels/world1/welcome_antarctica.stl"]


def line(name, figures):
    load = figures["load"]
    return (f"{name}\t{figures['rate']:.1f}\t{figures['work']:.1f}\t{figures['peak']:.0f}\t"
            f"{load[0]:.0f} {load[1]:.0f} {load[2]:.0f}")


def main():
    options = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    options.add_argument("build")
    options.add_argument("--rounds", type=int, default=3)
    options.add_argument("--seconds", type=float, default=20)
    options.add_argument("--before")
    args = options.parse_args()
    install_measuring_aids()
    if not os.path.exists(PEER[0]):
        sys.exit("the peer is not installed: apt-get install supertux")
    build = os.path.abspath(args.build)

    ratios = []
    with tempfile.TemporaryDirectory() as work:
        home = os.path.join(work, "home")
        os.mkdir(home)
        game_env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11")
        # The peer keeps its settings under HOME; a new one starts from its defaults.
        peer_env = dict(game_env, HOME=home)
        print("who\tframes a second\tms of processor time a frame\tpeak MB\tload average")
        for _ in range(args.rounds):
            if args.before:
                before = measure(game_command(os.path.abspath(args.before), work), game_env, "Pebblix",
                                 TO_FIRST_STAGE, args.seconds, work)
                print(line("before", before), flush=True)
            game = measure(game_command(build, work), game_env, "Pebblix", TO_FIRST_STAGE, args.seconds, work)
            print(line("game", game), flush=True)
            peer = measure(PEER, peer_env, "SuperTux", [], args.seconds, work)
            print(line("peer", peer), flush=True)
            ratios.append(game["work"] / peer["work"])
            print(f"ratio\t\t{ratios[-1]:.2f}", *([f"before {before['work'] / peer['work']:.2f}"] if args.before else []),
                  sep="\t", flush=True)
    print(f"processor time a frame, game over peer: {min(ratios):.2f} to {max(ratios):.2f} in {len(ratios)} rounds")


if __name__ == "__main__":
    sys.exit(main())
