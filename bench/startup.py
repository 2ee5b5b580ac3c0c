#!/usr/bin/env python3
"""Cold starts of the window, phase by phase: runs the game N times, each a fresh process with an
empty cache folder and save of its own (so nothing of ours is cached: the font atlas, the save),
until its first frame is shown, and prints each phase's median and the median time from launch to
the first frame presented. The launch moment goes to the game in FUSECLASH_STARTUP_TRACE, so the
program's own loading counts too.

The GL driver keeps a shader cache of its own under the cache folder; by default each run gets an
empty one as well (a first launch on the machine), with --driver-cache-warm one folder warmed by
an untimed run first (every later launch).

  bench/startup.py [--runs N] [--driver-cache-warm] [--against OTHER] [build/fuseclash [game flags...]]
--against OTHER launches another build of the game in turns with the first, so the machine's
load sways both alike. Run it on a display (DISPLAY set), e.g. under Xvfb."""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(binary, flags, driver_cache):
    with tempfile.TemporaryDirectory(prefix="fc-startup-") as home:
        env = dict(os.environ)
        env["XDG_CACHE_HOME"] = os.path.join(home, "cache")
        env["XDG_DATA_HOME"] = os.path.join(home, "data")
        env["MESA_SHADER_CACHE_DIR"] = driver_cache or os.path.join(home, "driver-cache")
        env["FUSECLASH_STARTUP_TRACE"] = str(time.monotonic_ns())
        done = subprocess.run([binary, "--frames", "1", *flags], env=env, capture_output=True, text=True,
                              check=False)
    phases, details = [], []
    for line in done.stderr.splitlines():
        if line.startswith("startup: · "):
            what, _, took = line[len("startup: · "):-len(" ms")].rpartition(" ")
            details.append((what, float(took)))
            continue
        if not line.startswith("startup: "):
            continue
        name, _, rest = line[len("startup: "):].rpartition(" ms, at ")
        phase, _, took = name.rpartition(" ")
        at, _, cpu = rest.partition(", processor ")
        phases.append((phase, float(took), float(at), float(cpu)))
    if not phases:
        sys.exit(f"no start-up trace from {binary} (exit {done.returncode}):\n{done.stderr}")
    return phases, details


def summary(binary, flags, traced, driver_cache):
    runs = [phases for phases, _ in traced]
    order = [p for p, _, _, _ in runs[0]]
    print(f"{len(runs)} cold starts of {binary} {' '.join(flags)}"
          f" (driver's shader cache {'warm' if driver_cache else 'empty'}), medians:")
    for phase in order:
        took = [t for run in runs for p, t, _, _ in run if p == phase]
        at = [a for run in runs for p, _, a, _ in run if p == phase]
        cpu = [c for run in runs for p, _, _, c in run if p == phase]
        print(f"  {phase:<50} {statistics.median(took):7.1f} ms   at {statistics.median(at):7.1f}"
              f"   processor {statistics.median(cpu):7.1f}")
    parts = [w for w, _ in traced[0][1]]
    for what in parts:
        took = [t for _, details in traced for w, t in details if w == what]
        print(f"    · {what:<46} {statistics.median(took):7.1f} ms")
    shown = sorted(run[-1][2] for run in runs)
    print(f"launch to the first frame presented: median {statistics.median(shown):.1f} ms"
          f" (fastest {shown[0]:.1f}, slowest {shown[-1]:.1f}); processor time"
          f" {statistics.median(run[-1][3] for run in runs):.1f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--driver-cache-warm", action="store_true")
    parser.add_argument("--against", help="another build of the game, launched in turns with the first")
    parser.add_argument("binary", nargs="?", default="build/fuseclash")
    parser.add_argument("flags", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    binaries = [args.binary] + ([args.against] if args.against else [])
    runs = {b: [] for b in binaries}
    with tempfile.TemporaryDirectory(prefix="fc-driver-cache-") as warm:
        driver_cache = None
        if args.driver_cache_warm:
            driver_cache = warm
            for b in binaries:
                run_once(b, args.flags, driver_cache)
        for _ in range(args.runs):
            for b in binaries:
                runs[b].append(run_once(b, args.flags, driver_cache))
    for b in binaries:
        summary(b, args.flags, runs[b], driver_cache)


if __name__ == "__main__":
    main()
