#!/usr/bin/env python3
"""The reductions' CPU time as times the bare draws of a budget, measured in the same program run.

    scripts/bare-draw-ratios.py build/release [--runs 5] [--repetitions 3] FRAME...

FRAME is a benchmark of bench_reduction as its name begins, e.g. BM_ReductionEveryCondition/2/1/.
Each run is one program run on one core: the frame and BM_BareDrawsOfABudget, each --repetitions
times in random order. A run's ratio is the frame's least CPU time over the bare draws' least: the
machine's own slow moments, which can lengthen any single repetition by half, then fall on neither.
With --repetitions 1 a run is one of each. Prints per frame the ratio of every run, their median
and their range."""
import argparse
import json
import os
import statistics
import subprocess
import sys

BARE = "BM_BareDrawsOfABudget/"


def one_run(program, frame, repetitions, core):
    command = ["taskset", "-c", core, program, f"--benchmark_filter=^({BARE}|{frame})",
               f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true",
               "--benchmark_format=json"]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    output = subprocess.run(command, capture_output=True, text=True, check=True, env=env).stdout
    runs = [r for r in json.loads(output)["benchmarks"] if r.get("run_type") == "iteration"]
    bare = [r["cpu_time"] for r in runs if r["name"].startswith(BARE)]
    timed = [r["cpu_time"] for r in runs if not r["name"].startswith(BARE)]
    if not bare or not timed:
        sys.exit(f"no benchmark begins with {frame}")
    return min(timed) / min(bare)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("frames", nargs="+")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--core", default=str(os.cpu_count() - 1))
    args = parser.parse_args()
    program = os.path.join(args.build, "bench", "bench_reduction")
    for frame in args.frames:
        ratios = [one_run(program, frame, args.repetitions, args.core) for _ in range(args.runs)]
        listed = ", ".join(f"{r:.2f}" for r in ratios)
        print(f"{frame}: {listed}; median {statistics.median(ratios):.2f} "
              f"({min(ratios):.2f}-{max(ratios):.2f})")


if __name__ == "__main__":
    main()
