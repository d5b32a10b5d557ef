#!/usr/bin/env python3
"""Plays the real program in a window, with sound, and prints its rate of frames, its processor time a frame and its
memory.

usage: xvfb-run -a -s '-screen 0 1600x900x24' tests/play/window_figures.py BUILD [--stage] [--seconds N]
It needs a C compiler, xdotool and GNU time. From a save past the first run (made by playing first_run.drive), it
starts the game and waits for its window; with --stage it clicks its way from the title to the first stage. Six
seconds later it measures for N seconds (20 by default) and prints: the time from launch to the first frame shown;
frames a second with the median and 99th-percentile interval; processor time a shown frame, all threads together
(the figure that a busy machine inflates least); the resident memory at the end and at its peak; and the machine's
load average. The sound device plays into SDL's dummy output, which takes samples at the real rate.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def install_measuring_aids():
    """Installs those of the packages that the measuring needs which this machine lacks."""
    subprocess.run(["bash", "-c", "source cmake/prepare.sh && install_packages && "
                    "install_packages cmake/measure-packages.txt"], cwd=ROOT, check=True)
# From the top left of a window of 1280 x 720: the title, the first stage on the home screen, its start button.
TO_FIRST_STAGE = [(640, 360), (264, 377), (640, 568)]


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_kb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        return next(int(line.split()[1]) for line in rollup if line.startswith("Rss:"))


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def measure(command, env, name, clicks, seconds, work):
    """Starts `command` under GNU time with the swap clock loaded, waits for its window named `name`, clicks `clicks`
    from the window's top left, and measures for `seconds` six seconds later. Returns the figures as a dictionary."""
    clock = os.path.join(work, "swap_clock.so")
    if not os.path.exists(clock):
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", clock, os.path.join(HERE, "swap_clock.c"), "-ldl"],
                       check=True)
    frames, usage = os.path.join(work, "frames.txt"), os.path.join(work, "time.txt")
    launch = time.time()
    timer = subprocess.Popen(["env", "time", "-v", "-o", usage, "env", f"SWAP_CLOCK={frames}", f"LD_PRELOAD={clock}",
                              *command], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", name],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        # GNU time runs env, which becomes the program, as its one child.
        program = int(open(f"/proc/{timer.pid}/task/{timer.pid}/children").read().split()[0])
        time.sleep(4)
        for x, y in clicks:
            subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)
            time.sleep(2)
        time.sleep(6)
        start, work_before = time.time(), processor_seconds(program)
        time.sleep(seconds)
        end, work_after = time.time(), processor_seconds(program)
        resident = resident_kb(program)
        load = os.getloadavg()
        os.kill(program, 15)
        timer.wait(timeout=60)
    finally:
        if timer.poll() is None:
            timer.kill()

    shown = [float(line) for line in open(frames)]
    inside = [moment for moment in shown if start <= moment <= end]
    intervals = [b - a for a, b in zip(inside, inside[1:])]
    return {
        "first frame": shown[0] - launch,
        "rate": len(intervals) / (inside[-1] - inside[0]),
        "median": percentile(intervals, 0.5) * 1000,
        "99th": percentile(intervals, 0.99) * 1000,
        "work": (work_after - work_before) / len(inside) * 1000,
        "resident": resident / 1024,
        "peak": next(int(line.split()[-1]) for line in open(usage) if "Maximum resident" in line) / 1024,
        "load": load,
    }


def game_command(build, work):
    """The game from a save past the first run, and what it takes, in a window, to reach its first stage."""
    save = os.path.join(work, "save")
    if not os.path.exists(save):
        subprocess.run([os.path.join(build, "pebblix-drive"), "--save-dir", save, os.path.join(HERE, "first_run.drive")],
                       check=True, capture_output=True)
    return [os.path.join(build, "pebblix"), "--save-dir", save]


def main():
    options = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    options.add_argument("build")
    options.add_argument("--stage", action="store_true")
    options.add_argument("--seconds", type=float, default=20)
    args = options.parse_args()
    build = os.path.abspath(args.build)
    install_measuring_aids()

    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11")
        figures = measure(game_command(build, work), env, "Pebblix", TO_FIRST_STAGE if args.stage else [],
                          args.seconds, work)
        print(f"first frame {figures['first frame']:.2f} s after launch")
        print(f"{figures['rate']:.1f} frames a second; median interval {figures['median']:.1f} ms, "
              f"99th percentile {figures['99th']:.1f} ms")
        print(f"{figures['work']:.1f} ms of processor time a frame")
        print(f"resident {figures['resident']:.0f} MB at the end, {figures['peak']:.0f} MB at the peak")
        load = figures["load"]
        print(f"load average {load[0]:.0f} {load[1]:.0f} {load[2]:.0f}")


if __name__ == "__main__":
    sys.exit(main())
