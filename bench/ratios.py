#!/usr/bin/env python3
"""Prints a benchmark run (kestrova_bench --benchmark_format=json) as multiples
of the bare copying step of the same run, one thread and all threads side by
side, with the median speed-up on all threads.

    build/release/bench/kestrova_bench --benchmark_filter='Baseline|ColourEffect' \\
        --benchmark_format=json > run.json && bench/ratios.py run.json
"""
import json
import statistics
import sys

run = json.load(open(sys.argv[1]))
times = {b["name"].removesuffix("/real_time"): b["real_time"] for b in run["benchmarks"]
         if b.get("run_type") != "aggregate"}
bare = times.get("ColourEffect/bare/1")
if not bare:
    sys.exit("the run has no ColourEffect/bare/1")
if "BaselineTablePass" in times:
    print(f"table pass {times['BaselineTablePass']:.2f} ms; bare step {bare:.2f} ms "
          f"= {bare / times['BaselineTablePass']:.2f} x the table pass")
print(f"{'effect':>10} {'1 thread':>10} {'x bare':>8} {'all':>10} {'x bare':>8} {'speed-up':>9}")
speedups = []
for name, t1 in times.items():
    if not name.startswith("ColourEffect/") or not name.endswith("/1"):
        continue
    effect = name.split("/")[1]
    tall = times.get(name[:-2] + "/all")
    line = f"{effect:>10} {t1:10.2f} {t1 / bare:8.2f}"
    if tall:
        line += f" {tall:10.2f} {tall / bare:8.2f} {t1 / tall:9.2f}"
        if effect != "bare":
            speedups.append(t1 / tall)
    print(line)
if speedups:
    print(f"median speed-up on all threads: {statistics.median(speedups):.2f} x over {len(speedups)} effects")
