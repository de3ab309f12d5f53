#!/usr/bin/env python3
"""Launch-to-first-frame time, resident memory and CPU use at rest of the render showcase.

Run under a display, e.g.:
  xvfb-run -a -s "-screen 0 1280x720x24" python3 bench/render/measure_showcase.py build/default/engine/backend/sdl/render_showcase
Pass --software-renderer after the binary to measure SDL's CPU renderer (no GL driver).
Goals: first frame within 0.15 s, resident memory under 60 MB, under 5 % of one core at rest.
"""
import os
import subprocess
import sys
import time

GOAL_FIRST_FRAME_S = 0.15
GOAL_RSS_MB = 60.0
GOAL_CPU_PERCENT = 5.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    return ticks / os.sysconf("SC_CLK_TCK")


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/default/engine/backend/sdl/render_showcase"
    extra = sys.argv[2:]  # e.g. --software-renderer
    settle, window = 3.0, 5.0
    launched = time.monotonic()
    proc = subprocess.Popen([binary, "--frames", "100000", "--at-rest", *extra], stdout=subprocess.PIPE, text=True)
    try:
        first = proc.stdout.readline().split()
        if len(first) != 2 or first[0] != "first_frame_monotonic":
            print("no first frame reported:", first)
            return 1
        first_frame = float(first[1]) - launched
        time.sleep(settle)
        c0, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(window)
        c1, t1 = cpu_seconds(proc.pid), time.monotonic()
        cpu = 100.0 * (c1 - c0) / (t1 - t0)
        rss = rss_mb(proc.pid)
    finally:
        proc.terminate()
        proc.wait(timeout=5)
    results = [
        ("first frame after launch", first_frame, "s", first_frame <= GOAL_FIRST_FRAME_S, GOAL_FIRST_FRAME_S),
        ("resident memory", rss, "MB", rss <= GOAL_RSS_MB, GOAL_RSS_MB),
        ("CPU at rest", cpu, "% of a core", cpu <= GOAL_CPU_PERCENT, GOAL_CPU_PERCENT),
    ]
    for name, value, unit, ok, goal in results:
        print(f"{name:26s} {value:8.3f} {unit:12s} goal {goal:g}  {'ok' if ok else 'MISSED'}")
    return 0 if all(r[3] for r in results) else 1


if __name__ == "__main__":
    sys.exit(main())
