#!/usr/bin/env python3
"""Runs the real window's cost probes in fresh processes, in interleaved
rounds, and prints the median of each figure beside the floor's.

    bench/qt/window_cost.py [--rounds N] [--ms MS] [--scenes a,b] BIN_DIR [BIN_DIR...]

Each BIN_DIR holds window_cost (and floor_window for the floor); give two to
set one build beside another. Without a DISPLAY it starts Xvfb at
1920 x 1080 for the run."""
import argparse
import os
import statistics
import subprocess
import time

SCENES = ["intro", "menu", "offers", "earthquake", "whirlwind", "kingdom", "season"]


def run(cmd, env):
    start = time.time() * 1000.0
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=600).stdout
    for line in out.splitlines():
        if line.startswith("scene="):
            fig = dict(kv.split("=", 1) for kv in line.split())
            # Builds before the first full frame was measured give the start
            # of the board's first paint instead.
            at = fig.get("first_frame_at_ms", fig.get("first_paint_at_ms"))
            fig["first_frame_ms"] = float(at) - start
            return fig
    raise RuntimeError("no figures from %s: %r" % (cmd, out))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--ms", type=int, default=10000)
    ap.add_argument("--scenes", default=",".join(SCENES))
    ap.add_argument("bins", nargs="+")
    args = ap.parse_args()

    env = dict(os.environ)
    xvfb = None
    if not env.get("DISPLAY"):
        env["DISPLAY"] = ":57"
        xvfb = subprocess.Popen(["Xvfb", ":57", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
    env.pop("QT_QPA_PLATFORM", None)

    jobs = []
    floor = os.path.join(args.bins[0], "floor_window")
    if os.path.exists(floor):
        jobs.append(("floor", [floor, "idle", str(args.ms)]))
        jobs.append(("floor+animation", [floor, "animation", str(args.ms)]))
    for b in args.bins:
        for scene in args.scenes.split(","):
            jobs.append(("%s %s" % (b, scene), [os.path.join(b, "window_cost"), scene, str(args.ms)]))
    results = {name: [] for name, _ in jobs}
    try:
        for r in range(args.rounds):
            for name, cmd in jobs:
                results[name].append(run(cmd, env))
    finally:
        if xvfb:
            xvfb.terminate()
    print("%-40s %10s %10s %10s %12s" % ("run", "cpu %", "sw/s", "RSS MiB", "1st frame ms"))
    for name, _ in jobs:
        figs = results[name]
        med = lambda k: statistics.median(float(f[k]) for f in figs)
        print("%-40s %10.2f %10.0f %10.1f %12.0f" % (name, med("cpu_pct"), med("switches_per_s"),
                                                     med("rss_mib"), med("first_frame_ms")))


if __name__ == "__main__":
    main()
