#!/usr/bin/env python3
"""Resident memory and CPU use at rest: the real program's idle main menu and the render showcase.

Run under a display, e.g.:
  xvfb-run -a -s "-screen 0 1280x720x24" python3 bench/render/measure_showcase.py
The binaries are looked for where the build puts them (build/default unless --build DIR; or give
--vimo PATH / --showcase PATH). The program is started as a user starts it (start-up videos, loading
screen, menu) and measured once the menu has been up for a few seconds, with the default CPU renderer
and with --gpu-renderer; the showcase with the GPU renderer and with --software-renderer.
Goals: showcase first frame within 0.15 s; resident memory under 60 MB at rest with the CPU renderer;
under 5 % of one core at rest.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import threading
import time

GOAL_FIRST_FRAME_S = 0.15
GOAL_RSS_MB = 60.0
GOAL_CPU_PERCENT = 5.0
MENU_LOADED = "LOADED_SCENE = Interface"
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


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


def at_rest(proc, settle, window):
    time.sleep(settle)
    c0, t0 = cpu_seconds(proc.pid), time.monotonic()
    time.sleep(window)
    c1, t1 = cpu_seconds(proc.pid), time.monotonic()
    return rss_mb(proc.pid), 100.0 * (c1 - c0) / (t1 - t0)


def drain(stream, seen, text):
    for line in stream:
        if text in line:
            seen.set()


def measure_menu(vimo, extra):
    """The real program: launch to menu, then memory and CPU at the idle menu."""
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        launched = time.monotonic()
        proc = subprocess.Popen([vimo, "--windowed", "disable_connectivity", *extra], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        menu = threading.Event()
        threading.Thread(target=drain, args=(proc.stdout, menu, MENU_LOADED), daemon=True).start()
        try:
            if not menu.wait(60):
                print("the menu never came")
                return None
            to_menu = time.monotonic() - launched
            rss, cpu = at_rest(proc, 5.0, 5.0)
        finally:
            proc.terminate()
            proc.wait(timeout=10)
    return [("launch to menu", to_menu, "s", None), ("resident memory", rss, "MB", GOAL_RSS_MB),
            ("CPU at rest", cpu, "% of a core", GOAL_CPU_PERCENT)]


def measure_showcase(showcase, extra):
    launched = time.monotonic()
    proc = subprocess.Popen([showcase, "--frames", "100000", "--at-rest", *extra], stdout=subprocess.PIPE, text=True)
    try:
        first = proc.stdout.readline().split()
        if len(first) != 2 or first[0] != "first_frame_monotonic":
            print("no first frame reported:", first)
            return None
        first_frame = float(first[1]) - launched
        rss, cpu = at_rest(proc, 3.0, 5.0)
    finally:
        proc.terminate()
        proc.wait(timeout=5)
    return [("first frame after launch", first_frame, "s", GOAL_FIRST_FRAME_S), ("resident memory", rss, "MB", None),
            ("CPU at rest", cpu, "% of a core", GOAL_CPU_PERCENT)]


def find(build, relative, given):
    path = given or os.path.join(build, relative)
    if not os.access(path, os.X_OK):
        sys.exit(f"{path} is missing: build it (cmake --build {build}) or give its path")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(REPO, "build", "default"), help="the build folder")
    parser.add_argument("--vimo", help="the program (default: BUILD/app/vimo)")
    parser.add_argument("--showcase", help="the showcase (default: BUILD/engine/backend/sdl/examples/render_showcase)")
    args = parser.parse_args()
    vimo = find(args.build, os.path.join("app", "vimo"), args.vimo)
    showcase = find(args.build, os.path.join("engine", "backend", "sdl", "examples", "render_showcase"),
                    args.showcase)
    runs = [
        ("menu, CPU renderer (default)", lambda: measure_menu(vimo, []), True),
        ("menu, GPU renderer", lambda: measure_menu(vimo, ["--gpu-renderer"]), False),
        ("showcase, GPU renderer", lambda: measure_showcase(showcase, []), False),
        ("showcase, CPU renderer", lambda: measure_showcase(showcase, ["--software-renderer"]), True),
    ]
    ok = True
    for title, run, memory_goal in runs:
        print(title)
        results = run()
        if results is None:
            ok = False
            continue
        for name, value, unit, goal in results:
            if name == "resident memory" and not memory_goal:
                goal = None
            verdict = "" if goal is None else f"goal {goal:g}  {'ok' if value <= goal else 'MISSED'}"
            ok = ok and (goal is None or value <= goal)
            print(f"  {name:26s} {value:8.3f} {unit:12s} {verdict}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
